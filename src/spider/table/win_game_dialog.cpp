/*
 * Fills the shared win dialog with Spider's score, the high score from the statistics and the
 * player's last gain.
 */
#include "spider/table/win_game_dialog.h"

#include "spider/rules/spider_user_data.h"

namespace Solitaire::Spider {

WinGameDialog& WinGameDialog::Build(Object& root) {
    auto& dialog = root.Add<WinGameDialog>();
    BuildParts(dialog);
    return dialog;
}

// Show passes its values under these same keys, so the two lists have to change together.
WinGameDialog::WinGameDialog() : BaseWinGameDialog({{"score", "Score"}, {"high_score", "High score"}}) {}

void WinGameDialog::Show(const SpiderGameData& gameData, const StatisticsSuit& statistics) {
    ShowWin(gameData, statistics,
            {{"score", std::to_string(gameData.score)}, {"high_score", std::to_string(statistics.highScore)}},
            LastGain(Record<SpiderUserData>()));
}

}  // namespace Solitaire::Spider
