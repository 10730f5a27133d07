// The two boot jobs that bring ads into a running game, in this order, once its scene has been asked for.
#pragma once

#include "framework/job.h"

namespace Solitaire {

// Builds the ads system from the "ads" text and fills its slot, with ads switched off too. A text that is missing or
// cannot be read is logged and leaves them off.
class InitAdsSystemJob final : public GameCore::Job {
    void Execute() override;
};

// Makes every new game and every turn a chance for an interstitial.
class InitAdsListenerJob final : public GameCore::Job {
    void Execute() override;
};

}  // namespace Solitaire
