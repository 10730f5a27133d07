// Moves a dropped run if that move is on the list of legal moves. So a card goes only to the first empty free cell,
// except for an ace, which may go wherever it fits.
#pragma once

#include "cardgame/pipeline/game_actions.h"
#include "cardgame/pipeline/request_handler.h"

namespace Solitaire::FreeCell {

using Solitaire::DragCardAction;

class DragCardActionExecutor final : public ActionExecutor<DragCardAction> {
    bool Execute(const DragCardAction& action) override;
};

}  // namespace Solitaire::FreeCell
