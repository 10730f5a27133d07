/*
 * Supplies what the shared end-of-game handlers leave to FreeCell: the experience for a win, the
 * choice of animation and the dialog.
 */
#include "freecell/table/win_handlers.h"

#include "freecell/table/freecell_ui_controller.h"
#include "freecell/table/win_animations.h"
#include "freecell/table/win_game_dialog.h"
#include "shell/config/config_records.h"

namespace Solitaire::FreeCell {

// The amount comes from the configuration alone, so the game played has no influence on it.
int GameEndBooks::RewardXP(const FreeCellGameData& /*game*/) {
    return Record<FreeCellXPConfig>().randomGameXP;
}

Solitaire::IWinAnimation<FreeCellGameSharedData>& WinGameEventHandler::RandomWinAnimation() const {
    return PickWinAnimation<FreeCellGameSharedData, CardJumpWinAnimation1, CardJumpWinAnimation2, CardJumpWinAnimation3,
                            CardJumpWinAnimation4, CardJumpWinAnimation5, CardJumpWinAnimation6>();
}

void WinGameEventHandler::ShowDialog(const FreeCellGameData& game, const GameStatistics& statistics) {
    const FreeCellUIController* ui = Data().uiController.Get();
    // Without a controller or its dialog, the win simply shows none.
    if (ui && ui->winGameDialog) ui->winGameDialog->Show(game, statistics);
}

}  // namespace Solitaire::FreeCell
