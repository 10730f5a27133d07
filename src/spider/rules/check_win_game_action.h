// Ends the game once all eight runs are complete.
#pragma once

#include "cardgame/pipeline/game_actions.h"
#include "cardgame/pipeline/request_handler.h"
#include "spider/rules/spider_game_data.h"

namespace Solitaire::Spider {

using Solitaire::CheckWinGameAction;

// Counts the piles that are filled at the moment it runs, so it has to come after the moves of the
// finished runs; CheckFinishedTableauAction enqueues it behind them. A game that goes on is no
// failure, so the result is true either way.
class CheckWinGameActionExecutor final : public ActionExecutor<CheckWinGameAction> {
    bool Execute(const CheckWinGameAction&) override {
        auto& game = DataSource().DataAs<SpiderGameData>();
        if (game.TotalFinishedPile() == SpiderConstant::kFinishedPileCount) {
            game.GameState = GameState::Ended;
            DataSource().AddEvent(WinGameEvent());
        }
        return true;
    }
};

}  // namespace Solitaire::Spider
