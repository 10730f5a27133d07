/*
 * Keeps the subscribers sorted by priority, so that Fire has only to call the first.
 */
#include "cardgame/ui/back_key_signal_bus.h"

#include "platform/scene/input.h"

namespace Solitaire {

void BackKeySignalBus::Bind(Platform::Callback<> callback, int priority) {
    // The first place whose priority is not lower, hence ahead of equals: with -2, -1 and 0 bound,
    // a new -1 goes in at index 1.
    const auto place = std::ranges::lower_bound(subscribers, priority, {}, &Subscriber::priority);
    subscribers.insert(place, {std::move(callback), priority});
}

void BackKeySignalBus::Unbind(const Platform::Callback<>& callback) {
    std::erase_if(subscribers, [&](const Subscriber& subscriber) { return subscriber.callback == callback; });
}

void BackKeySignalBus::Fire() {
    // One that was destroyed while bound must not swallow the key for good.
    std::erase_if(subscribers, [](const Subscriber& subscriber) { return !subscriber.callback; });
    if (!subscribers.empty()) subscribers.front().callback();
}

void AndroidBackKeyDispatcher::OnFrame() {
    if (Input::IsBackKeyDown()) BackKeySignalBus::Fire();
}

}  // namespace Solitaire
