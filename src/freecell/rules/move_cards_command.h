// FreeCell's only command. A card that reaches a foundation may be the last.
#pragma once

#include "cardgame/pipeline/check_win_game_action.h"
#include "cardgame/pipeline/move_cards_command.h"
#include "freecell/rules/freecell_game_data.h"

namespace Solitaire::FreeCell {

using MoveCardsCommand = Solitaire::MoveCardsCommand<FreeCellGameData>;

class MoveCardsCommandExecutor final : public Solitaire::MoveCardsCommandExecutor<FreeCellGameData> {
    bool Execute(const MoveCardsCommand& move) override {
        Solitaire::MoveCardsCommandExecutor<FreeCellGameData>::Execute(move);
        if (FreeCellConstant::IsFinishedPile(move.toCollectionId)) DataSource().Enqueue<CheckWinGameAction>();
        return true;
    }
};

}  // namespace Solitaire::FreeCell
