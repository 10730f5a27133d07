// App-wide notifications: anybody fires a signal, anybody binds a subscriber for its type.
//
// An immediate subscriber is called inside Fire. A deferred one is called in the late-update phase: bus by bus in the
// order their types were first used, one-signal subscribers before batch subscribers, each in the order of binding.
// Subscribers may bind, unbind and fire. Main thread only; other threads go through Runner::CallOnMainThread.
#pragma once

#include <memory>
#include <vector>

#include "framework/signal_bus.h"
#include "framework/type_manager.h"

namespace GameCore {

// A signal type's place in the hub's list of buses, so that firing needs no lookup.
template <class T>
class SignalType {
public:
    static int Index() { return _index; }

    static int SyncIndex() {
        if (_index < 0) _index = TypeManager<ISignal>::RegisterType(typeid(T));
        return _index;
    }

private:
    static inline int _index = -1;
};

class SignalHub {
public:
    template <class T>
    static void Bind(Subscriber<T> method, bool receiveImmediately = false) {
        EQ<T>().Bind(std::move(method), receiveImmediately);
    }

    template <class T>
    static void Bind(BatchSubscriber<T> method, bool receiveImmediately = false) {
        EQ<T>().Bind(std::move(method), receiveImmediately);
    }

    template <class T>
    static void Unbind(const Subscriber<T>& method) {
        EQ<T>().Unbind(method);
    }

    template <class T>
    static void Fire(const T& signal = {}) {
        EQ<T>().Fire(signal);
    }

    // The runner's late-update phase calls this.
    static void Dispatch();

private:
    template <class T>
    static SignalBus<T>& EQ() {
        if (SignalType<T>::Index() < 0) AddBus(SignalType<T>::SyncIndex(), std::make_unique<SignalBus<T>>());
        return static_cast<SignalBus<T>&>(*_signalBuses.at(SignalType<T>::Index()));
    }

    static void AddBus(size_t index, std::unique_ptr<ISignalBus> bus);

    static inline std::vector<std::unique_ptr<ISignalBus>> _signalBuses;
};

}  // namespace GameCore
