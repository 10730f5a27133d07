// Turns each link that reaches the game, from the deep-link service or the developer console, into a pending function,
// and announces it with DynamicLinkReceivedSignal.
#pragma once

#include <string>
#include <vector>

#include "framework/job.h"

namespace Solitaire {

class InitFirebaseDynamicLinkJob final : public GameCore::Job {
public:
    // Locator<PendingDynamicLinks> is filled, and the console is heard, from here on.
    InitFirebaseDynamicLinkJob();

    // A link is handled once in a run. One that cannot be is logged and dropped.
    void HandleDynamicLink(const std::string& dynamicLink);

    std::vector<std::string> handledLinks;

private:
    void Execute() override;
};

}  // namespace Solitaire
