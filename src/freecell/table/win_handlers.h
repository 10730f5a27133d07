// The end of a game: the books of a win (statistics, rate counters, experience and level), its animation over the
// foundations and its dialog; and the books of a game given up. FreeCell keeps one set of figures, pays the same
// experience for every win, and keeps no history of its games.
#pragma once

#include "freecell/rules/freecell_user_data.h"
#include "freecell/rules/statistics_data.h"
#include "freecell/table/freecell_game_shared_data.h"
#include "table/win_handlers.h"

namespace Solitaire::FreeCell {

struct GameEndBooks {
    using SharedData = FreeCellGameSharedData;
    using Game = FreeCellGameData;
    using UserData = FreeCellUserData;
    using StatisticsRecord = StatisticsData;
    using Statistics = GameStatistics;

    static GameStatistics& StatisticsOf(StatisticsData& record, const FreeCellGameData& /*game*/) { return record; }
    static int RewardXP(const FreeCellGameData& game);
};

class WinGameEventHandler final : public TableWinGameEventHandler<GameEndBooks> {
    Solitaire::IWinAnimation<FreeCellGameSharedData>& RandomWinAnimation() const override;
    void ShowDialog(const FreeCellGameData& game, const GameStatistics& statistics) override;
};

class AbandonGameEventHandler final : public TableAbandonGameEventHandler<GameEndBooks> {};

}  // namespace Solitaire::FreeCell
