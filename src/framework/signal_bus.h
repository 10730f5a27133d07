// The queue and the subscribers of one signal type. Game code reaches it through SignalHub.
#pragma once

#include <algorithm>
#include <concepts>
#include <span>
#include <utility>
#include <vector>

#include "platform/core/callback.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"

namespace GameCore {

// Marks a small value struct as a signal.
struct ISignal {};

// Called once per signal.
template <class T>
using Subscriber = Platform::Callback<const T&>;

// Called once for all the signals of a frame. The span is good only during the call.
template <class T>
using BatchSubscriber = Platform::Callback<std::span<const T>>;

class ISignalBus {
public:
    virtual ~ISignalBus() = default;

    // Hands the queued signals to the deferred subscribers.
    virtual void Dispatch() = 0;
};

template <std::derived_from<ISignal> T>
class SignalBus final : public ISignalBus {
public:
    void Bind(Subscriber<T> method, bool receiveImmediately) {
        (receiveImmediately ? _oneInstantSubscribers : _oneSubscribers).Add(std::move(method));
    }

    void Bind(BatchSubscriber<T> method, bool receiveImmediately) {
        (receiveImmediately ? _batchInsantSubscribers : _batchSubscribers).Add(std::move(method));
    }

    void Unbind(const Subscriber<T>& method) {
        _oneSubscribers.Remove(method);
        _oneInstantSubscribers.Remove(method);
    }

    // What an immediate subscriber throws reaches the caller; the signal is queued by then.
    void Fire(const T& e) {
        if (_totalSignal == _signals.size()) Grow();
        _signals[_totalSignal++] = e;
        Clock::WakeNextFrame();  // one fired at the end of a frame is delivered in the next

        _oneInstantSubscribers(e);
        _batchInsantSubscribers(std::span(&e, 1));
    }

    // What a deferred subscriber throws is logged, so that one fault cannot jam the bus or repeat a delivery.
    void Dispatch() override {
        if (_totalSignal == 0) return;

        // The count is read again at every step: a signal that is fired on the way joins this delivery.
        const typename OneList::Walk ones(_oneSubscribers);
        for (size_t i = 0; i < ones.count; ++i) {
            for (size_t j = 0; j < _totalSignal; ++j) Log::Guard([&] { ones.Call(i, _signals[j]); });
        }

        const typename BatchList::Walk batches(_batchSubscribers);
        for (size_t i = 0; i < batches.count; ++i) {
            Log::Guard([&] { batches.Call(i, std::span(_signals.data(), _totalSignal)); });
        }

        _totalSignal = 0;
        _outgrown.clear();
    }

private:
    using OneList = Platform::CallbackList<const T&>;
    using BatchList = Platform::CallbackList<std::span<const T>>;

    // The subscriber that fires may be reading the old array, so that is kept until the delivery is over.
    void Grow() {
        std::vector<T> doubled(2 * _signals.size());
        std::ranges::copy(_signals, doubled.begin());
        _outgrown.push_back(std::exchange(_signals, std::move(doubled)));
    }

    std::vector<T> _signals = std::vector<T>(2);  // entries from _totalSignal on are stale
    std::vector<std::vector<T>> _outgrown;
    size_t _totalSignal = 0;
    BatchList _batchSubscribers;
    BatchList _batchInsantSubscribers;
    OneList _oneSubscribers;
    OneList _oneInstantSubscribers;
};

}  // namespace GameCore
