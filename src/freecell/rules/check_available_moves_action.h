// After every turn that changed the table: lists the legal moves, best first. Drags, taps and hints all go by this
// list, and it is the only place that limits how many cards move at once.
#pragma once

#include "cardgame/pipeline/game_actions.h"
#include "cardgame/pipeline/request_handler.h"

namespace Solitaire::FreeCell {

using Solitaire::CheckAvailableMovesAction;

class CheckAvailableMovesActionExecutor final : public ActionExecutor<CheckAvailableMovesAction> {
    bool Execute(const CheckAvailableMovesAction& action) override;
};

}  // namespace Solitaire::FreeCell
