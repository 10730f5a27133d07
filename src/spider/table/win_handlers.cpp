/*
 * Supplies the Spider side of a game's end. Won and abandoned games both go through
 * TrackGameHistory and differ only in the isWin flag. The rest chooses the experience, the
 * animation and the dialog for a win.
 */
#include "spider/table/win_handlers.h"

#include "platform/core/clock.h"
#include "shell/config/config_records.h"
#include "spider/rules/game_history.h"
#include "spider/table/spider_ui_controller.h"
#include "spider/table/win_animations.h"
#include "spider/table/win_game_dialog.h"

namespace Solitaire::Spider {

void TrackGameHistory(const SpiderGameData& game, bool isWin) {
    auto& history = Record<GameHistory>();
    // The move count in the history is the game's Version.
    history.Add({.playedTime = Clock::UnixSeconds(),
                 .seed = game.seed,
                 .time = game.time,
                 .isWin = isWin,
                 .score = game.score,
                 .move = game.Version});
    history.Save(true);
}

int GameEndBooks::RewardXP(const SpiderGameData& game) {
    // The reward depends on the number of suits in play, not on score or time.
    return Record<SpiderXPConfig>().GetRandomGameXP(game.numberOfSuits);
}

void WinGameEventHandler::OnWon(const SpiderGameData& game) {
    TrackGameHistory(game, true);
}

Solitaire::IWinAnimation<SpiderGameSharedData>& WinGameEventHandler::RandomWinAnimation() const {
    // A new pattern has to be added to this list before it can be picked.
    return PickWinAnimation<SpiderGameSharedData, CardJumpWinAnimation1, CardJumpWinAnimation2, CardJumpWinAnimation3,
                            CardJumpWinAnimation4, CardJumpWinAnimation5, CardJumpWinAnimation6>();
}

void WinGameEventHandler::ShowDialog(const SpiderGameData& game, const StatisticsSuit& statistics) {
    const SpiderUIController* ui = Data().uiController.Get();
    // Without a UI controller or a dialog the win passes silently, with no dialog shown.
    if (ui && ui->winGameDialog) ui->winGameDialog->Show(game, statistics);
}

void AbandonGameEventHandler::OnGivenUp(const SpiderGameData& game) {
    TrackGameHistory(game, false);
}

}  // namespace Solitaire::Spider
