// The stand-in of the deep-link service. Its one link is the one on the command line, and it has nobody to ask for a
// short form.
#pragma once

#include "platform/services/deep_links.h"
#include "platform/services/local/errands.h"

namespace Platform {

class LocalDeepLinks final : public DeepLinks {
public:
    explicit LocalDeepLinks(std::string launchLink) : _launchLink(std::move(launchLink)) {}

    void Subscribe(Callback<const std::string&> onLinkReceived) override;
    void GetShortLink(const std::string& longLink,
                      std::function<void(std::optional<std::string>)> continuation) override;

private:
    Routine Raise(std::string link);

    std::string _launchLink;  // empty once it is on its way
    CallbackList<const std::string&> _subscribers;
    Errands _errands;
};

}  // namespace Platform
