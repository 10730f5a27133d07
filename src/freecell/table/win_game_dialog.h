// The dialog that closes a won game: its figures, the experience gained flying into the rank badge, and the buttons
// for a new game and for sharing the deal. FreeCell has no score, so it lists only the figures that both games have.
#pragma once

#include "cardgame/pipeline/game_statistics.h"
#include "freecell/rules/freecell_game_data.h"
#include "table/win_game_dialog.h"

namespace Solitaire::FreeCell {

class WinGameDialog final : public BaseWinGameDialog {
public:
    static WinGameDialog& Build(Object& root);

    WinGameDialog();

    // Takes FreeCell's statistics record, or a copy of its figures.
    void Show(const FreeCellGameData& gameData, const GameStatistics& statistics);
};

}  // namespace Solitaire::FreeCell
