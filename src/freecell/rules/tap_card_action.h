// Tap-to-move in FreeCell: the shared choice of a target, and a plain move there.
#pragma once

#include "cardgame/pipeline/tap_card_action.h"
#include "freecell/rules/move_cards_command.h"

namespace Solitaire::FreeCell {

using Solitaire::TapCardAction;

class TapCardActionExecutor final : public TapCardActionExecutorBase {
public:
    using TapCardActionExecutorBase::TapCardActionExecutorBase;

private:
    void Move(const SubCardCollection& run, int toCollectionId) override {
        DataSource().Enqueue<MoveCardsCommand>(run, toCollectionId);
    }
};

}  // namespace Solitaire::FreeCell
