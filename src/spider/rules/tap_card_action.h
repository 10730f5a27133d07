// Tap-to-move in Spider: the shared choice of a target, and a move there played as a drag would play it.
#pragma once

#include "cardgame/pipeline/tap_card_action.h"
#include "spider/rules/drag_card_action.h"

namespace Solitaire::Spider {

using Solitaire::TapCardAction;

class TapCardActionExecutor final : public TapCardActionExecutorBase {
public:
    using TapCardActionExecutorBase::TapCardActionExecutorBase;

private:
    // A card that is turned up changes the position, so the run's tour starts afresh.
    void Move(const SubCardCollection& run, int toCollectionId) override {
        if (PlayRun(run, toCollectionId, DataSource())) ResetSavedMoves();
    }
};

}  // namespace Solitaire::Spider
