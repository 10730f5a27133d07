// The end of a game: the books of a win (statistics, rate counters, experience, history), its animation and dialog;
// and the books of a game given up. Spider keeps a set of figures for each number of suits, pays experience by the
// number of suits, and writes both ends of every game into its history.
#pragma once

#include "spider/rules/spider_user_data.h"
#include "spider/rules/statistics_data.h"
#include "spider/table/spider_game_shared_data.h"
#include "table/win_handlers.h"

namespace Solitaire::Spider {

struct GameEndBooks {
    using SharedData = SpiderGameSharedData;
    using Game = SpiderGameData;
    using UserData = SpiderUserData;
    using StatisticsRecord = StatisticsData;
    using Statistics = StatisticsSuit;

    static StatisticsSuit& StatisticsOf(StatisticsData& record, const SpiderGameData& game) {
        return record.GetStatistic(game.numberOfSuits);
    }
    static int RewardXP(const SpiderGameData& game);
};

class WinGameEventHandler final : public TableWinGameEventHandler<GameEndBooks> {
    void OnWon(const SpiderGameData& game) override;
    Solitaire::IWinAnimation<SpiderGameSharedData>& RandomWinAnimation() const override;
    void ShowDialog(const SpiderGameData& game, const StatisticsSuit& statistics) override;
};

class AbandonGameEventHandler final : public TableAbandonGameEventHandler<GameEndBooks> {
    void OnGivenUp(const SpiderGameData& game) override;
};

// Both ends of a game go into the history, whatever kind of deal it was.
void TrackGameHistory(const SpiderGameData& game, bool isWin);

}  // namespace Solitaire::Spider
