// The start-up jobs that open the player's records and keep the books of first starts.
#pragma once

#include "framework/job.h"

namespace Solitaire {

// Reads every record file and fills Locator<IDataSystem>. It knows the shared record classes; the game's own type
// module must have been loaded by now.
class InitDataSystemJob final : public GameCore::Job {
    void Execute() override;
};

// Notes the very first start, and the first of each version, which also restarts the wait for the rate-me prompt.
// It comes after LoadConfigsJob.
class CheckFirstLaunchJob final : public GameCore::Job {
    void Execute() override;
};

}  // namespace Solitaire
