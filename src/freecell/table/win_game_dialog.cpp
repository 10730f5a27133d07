/*
 * Fits the shared win dialog to FreeCell, which passes no figures of its own and takes the
 * experience gain from the user record at the moment Show is called.
 */
#include "freecell/table/win_game_dialog.h"

#include "freecell/rules/freecell_user_data.h"

namespace Solitaire::FreeCell {

WinGameDialog& WinGameDialog::Build(Object& root) {
    auto& dialog = root.Add<WinGameDialog>();
    BuildParts(dialog);
    return dialog;
}

WinGameDialog::WinGameDialog() : BaseWinGameDialog({}) {}

void WinGameDialog::Show(const FreeCellGameData& gameData, const GameStatistics& statistics) {
    ShowWin(gameData, statistics, {}, LastGain(Record<FreeCellUserData>()));
}

}  // namespace Solitaire::FreeCell
