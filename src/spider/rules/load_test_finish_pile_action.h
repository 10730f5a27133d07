// A developer's aid: turns the table into a position in which two runs are one move from completion. It reports
// nothing, and leaves a quarter of the cards in no pile, so it is no game to be saved.
#pragma once

#include "cardgame/pipeline/request_handler.h"
#include "platform/core/clock.h"

namespace Solitaire::Spider {

struct LoadTestFinishPileAction final : ActionOf<LoadTestFinishPileAction> {
    explicit LoadTestFinishPileAction(int seed = static_cast<int>(Clock::LocalTicks())) : seed(seed) {}

    // The position is the same whatever these say.
    int seed;
    int numberOfSuits = 0;
};

class LoadTestFinishPileActionExecutor final : public ActionExecutor<LoadTestFinishPileAction> {
    bool Execute(const LoadTestFinishPileAction& action) override;
};

}  // namespace Solitaire::Spider
