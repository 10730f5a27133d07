#include "spider/table/win_game_dialog.h"

#include "shell/config/common_utils.h"
#include "spider/rules/spider_user_data.h"

namespace Solitaire::Spider {

WinGameDialog& WinGameDialog::Build(Object& root) {
    auto& dialog = root.Add<WinGameDialog>();
    BuildParts(dialog);
    return dialog;
}

WinGameDialog::WinGameDialog()
    : BaseWinGameDialog({{"game_number", "Game number"},
                         {"score", "Score"},
                         {"high_score", "High score"},
                         {"time", "Time"},
                         {"best_time", "Best time"},
                         {"games_played", "Games played"},
                         {"games_won", "Games won"},
                         {"win_percentage", "Win percentage"}}) {}

void WinGameDialog::Show(const SpiderGameData& gameData, const StatisticsSuit& statistics) {
    ShowWin(gameData.seed, gameData.time,
            {{"game_number", GameNumberText(gameData.seed)},
             {"score", std::to_string(gameData.score)},
             {"high_score", std::to_string(statistics.highScore)},
             {"time", CommonUtils::TimeToString(gameData.time)},
             {"best_time", CommonUtils::TimeToString(statistics.bestTime)},
             {"games_played", std::to_string(statistics.gamesPlayed)},
             {"games_won", std::to_string(statistics.gamesWon)},
             {"win_percentage", WinPercentageText(statistics.gamesWon, statistics.gamesPlayed)}},
            LastGain(Record<SpiderUserData>()));
}

}  // namespace Solitaire::Spider
