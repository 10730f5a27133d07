// The dialog that closes a won game: its figures, the experience gained flying into the rank badge, and the buttons
// for a new game and for sharing the deal.
#pragma once

#include "freecell/rules/freecell_game_data.h"
#include "freecell/rules/statistics_data.h"
#include "table/win_game_dialog.h"

namespace Solitaire::FreeCell {

class WinGameDialog final : public BaseWinGameDialog {
public:
    static WinGameDialog& Build(Object& root);

    WinGameDialog();

    void Show(const FreeCellGameData& gameData, const StatisticsData& statistics);
};

}  // namespace Solitaire::FreeCell
