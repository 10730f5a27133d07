// The handlers that move cards: the deal of a new game from a single card that rises to the deal point, the redraw of
// the whole board, and every move between columns, free cells and foundations, undone ones and the automatic ones
// included. Each reads the game, asks the layout where the cards of the touched piles rest, and queues one sequence
// under the turn's version (under 0 when it undoes). A flying card passes in front of the resting ones, and its piles
// refuse touches until it lands. A foundation shows only its top card.
#pragma once

#include "freecell/rules/freecell_events.h"
#include "freecell/table/freecell_game_shared_data.h"

namespace Solitaire::FreeCell {

class NewGameEventHandler final : public EventHandler<NewGameEvent, FreeCellGameSharedData> {
    void Handle(const NewGameEvent& event) override;
};

class UpdateBoardEventHandler final : public EventHandler<UpdateBoardEvent, FreeCellGameSharedData> {
    void Handle(const UpdateBoardEvent& event) override;
};

class MoveCardsEventHandler final : public EventHandler<MoveCardsEvent, FreeCellGameSharedData> {
    void Handle(const MoveCardsEvent& event) override;
};

}  // namespace Solitaire::FreeCell
