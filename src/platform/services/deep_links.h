// The deep-link service: links that lead into the game, and short forms of them to pass around. Main thread only.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/core/callback.h"
#include "platform/services/outside_service.h"

namespace Platform {

class DeepLinks : public OutsideService<DeepLinks> {
public:
    // It hears each link on the main thread, and never inside this call. The link that started the program waits for
    // the first subscriber.
    virtual void Subscribe(Callback<const std::string&> onLinkReceived) = 0;

    // Returns at once. The continuation runs on a worker thread, and gets nothing if the request failed or was
    // cancelled.
    virtual void GetShortLink(const std::string& longLink,
                              std::function<void(std::optional<std::string> shortLink)> continuation) = 0;
};

}  // namespace Platform
