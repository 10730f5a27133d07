// Moves a dropped run if the column takes it: an empty column takes any run, another one of the next lower rank.
#pragma once

#include "cardgame/pipeline/game_actions.h"
#include "cardgame/pipeline/request_handler.h"

namespace Solitaire::Spider {

using Solitaire::DragCardAction;

class DragCardActionExecutor final : public ActionExecutor<DragCardAction> {
    bool Execute(const DragCardAction& action) override;
};

// Enqueues a legal move with all that follows from it. Returns whether it turns a card up.
bool PlayRun(const SubCardCollection& run, int toTableauId, IDataSource& hub);

}  // namespace Solitaire::Spider
