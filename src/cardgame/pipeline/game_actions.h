// The actions that both games have, each game with an executor of its own.
#pragma once

#include "cardgame/cards/sub_card_collection.h"
#include "cardgame/pipeline/request.h"

namespace Solitaire {

// Links up a game that has just been loaded. It counts as a change, so its turn rebuilds the list of moves.
struct RemapDataAction final : ActionOf<RemapDataAction> {
    bool ModifyData() const override { return true; }
};

// The player has dropped a run on a pile.
struct DragCardAction final : ActionOf<DragCardAction> {
    DragCardAction(const SubCardCollection& run, int toTableauId) : subCardCollection(run), toTableauId(toTableauId) {}

    SubCardCollection subCardCollection;
    int toTableauId;
};

// An end-of-turn request: lists the moves that are open now.
struct CheckAvailableMovesAction final : ActionOf<CheckAvailableMovesAction> {};

}  // namespace Solitaire
