#include "framework/signal_hub.h"

#include "framework/runner.h"

namespace GameCore {

void SignalHub::Dispatch() {
    // By index: a subscriber that uses a new signal type makes the list grow.
    for (size_t i = 0; i < _signalBuses.size(); ++i) _signalBuses[i]->Dispatch();
}

void SignalHub::AddBus(size_t index, std::unique_ptr<ISignalBus> bus) {
    if (index != _signalBuses.size()) throw std::logic_error("Only the signal hub may number signal types");
    if (_signalBuses.empty()) Runner::ScheduleLateUpdate(&Dispatch);
    _signalBuses.push_back(std::move(bus));
}

}  // namespace GameCore
