// Ends the game once every foundation has its king.
#pragma once

#include <algorithm>

#include "cardgame/pipeline/game_actions.h"
#include "cardgame/pipeline/request_handler.h"
#include "freecell/rules/freecell_game_data.h"

namespace Solitaire::FreeCell {

using Solitaire::CheckWinGameAction;

class CheckWinGameActionExecutor final : public ActionExecutor<CheckWinGameAction> {
    bool Execute(const CheckWinGameAction&) override {
        auto& game = DataSource().DataAs<FreeCellGameData>();
        if (std::ranges::all_of(game.finishedPiles, [](const auto& pile) { return pile.Count() == kCardsPerSuit; })) {
            game.GameState = GameState::Ended;
            DataSource().AddEvent(WinGameEvent());
        }
        return true;
    }
};

}  // namespace Solitaire::FreeCell
