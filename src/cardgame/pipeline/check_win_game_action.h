// Ends the game once every card is home.
#pragma once

#include "cardgame/pipeline/card_game_data.h"
#include "cardgame/pipeline/request_handler.h"

namespace Solitaire {

// Asks the game whether it is won and, if so, marks it as ended before reporting the event, whose
// handler runs at once and so finds the new state. The request is valid either way.
struct CheckWinGameAction final : ActionOf<CheckWinGameAction> {};

class CheckWinGameActionExecutor final : public ActionExecutor<CheckWinGameAction> {
    bool Execute(const CheckWinGameAction&) override {
        auto& game = DataSource().DataAs<CardGameData>();
        if (game.IsWon()) {
            game.GameState = GameState::Ended;
            DataSource().AddEvent(WinGameEvent());
        }
        return true;
    }
};

}  // namespace Solitaire
