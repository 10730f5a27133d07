#include "platform/services/local/local_deep_links.h"

#include <utility>

namespace Platform {

void LocalDeepLinks::Subscribe(Callback<const std::string&> onLinkReceived) {
    _subscribers.Add(std::move(onLinkReceived));
    if (!_launchLink.empty()) _errands.RunOverFrames(Raise(std::exchange(_launchLink, "")));
}

void LocalDeepLinks::GetShortLink(const std::string&, std::function<void(std::optional<std::string>)> continuation) {
    _errands.RunOnWorkerThread(std::bind_front(std::move(continuation), std::nullopt));
}

Routine LocalDeepLinks::Raise(std::string link) {
    // The subscriber may be a start-up job that needs what the jobs right after it set up.
    co_await WaitForNextFrame();
    _subscribers(link);
}

}  // namespace Platform
