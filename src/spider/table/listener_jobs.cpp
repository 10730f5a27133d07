/*
 * Adds Spider's share to the common analytics and audio jobs by overriding their hooks. The
 * analytics side reports the chosen difficulty, the player's settings, the play statistics and the
 * tutorial's progress, looking up the stored data whenever a hook is called. The audio side ties
 * sounds to the signals of the finished pile.
 */
#include "spider/table/listener_jobs.h"

#include <algorithm>

#include "persistence/data_system.h"
#include "spider/rules/spider_user_data.h"
#include "spider/rules/spider_utils.h"
#include "spider/rules/statistics_data.h"
#include "spider/rules/tutorial_config.h"
#include "spider/signals.h"

namespace Solitaire::Spider {

InitAnalyticsListenerJob::InitAnalyticsListenerJob() : AnalyticsListenerJob("SpiderScene") {}

void InitAnalyticsListenerJob::BindGameSignals() {
    SignalHub::Bind<SelectDifficultySignal>([](const SelectDifficultySignal& signal) {
        LogEvent("select_difficulty", {{"number_of_suit", int64_t{signal.numberOfSuits}},
                                       {"enable_game_assistant", int64_t{signal.enableGameAssistant ? 1 : 0}}});
    });
}

void InitAnalyticsListenerJob::TrackGameSettings() {
    const auto& settings = DataSystem().Get<SpiderUserData>();
    SetUserProperty("number_of_suits", std::to_string(settings.numberOfSuit));
    SetUserProperty("game_assistant", BoolText(settings.enableGameAssistant));
    // The base class still has to report the settings common to the games, so this override adds
    // to them and doesn't replace them.
    AnalyticsListenerJob::TrackGameSettings();
}

AnalyticsListenerJob::UserStats InitAnalyticsListenerJob::GetUserStats() const {
    const auto& statistics = DataSystem().Get<StatisticsData>();
    UserStats stats;
    // Games are summed, but the win rate is the best of the three and not an average: 10, 5 and 1
    // games at 40, 60 and 0 percent give 16 games and a rate of 60.
    for (const StatisticsSuit* suit : {&statistics.oneSuit, &statistics.twoSuits, &statistics.fourSuits}) {
        stats.gamesPlayed += suit->gamesPlayed;
        stats.winRate = std::max(stats.winRate, suit->WinPercentage());
    }
    return stats;
}

// The tutorial's steps are counted from one, in the order of the configuration.
void InitAnalyticsListenerJob::OnGameEnded(int seed, GameType gameType, bool isWin) {
    if (gameType != GameType::Tutorial) return;
    // The tutorial keeps a separate list for each number of suits, and the seed itself tells which
    // one applies.
    const std::vector<int>& seeds = DataSystem().Get<TutorialConfig>().GetSeeds(SpiderUtils::GetNumberOfSuits(seed));
    const auto found = std::ranges::find(seeds, seed);
    // A seed that is not in the list has no step number, so nothing is logged. The third seed of a
    // list is logged as tutorial_step_3.
    if (found == seeds.end()) return;
    LogEvent(fmt::format("tutorial_step_{}", found - seeds.begin() + 1), {{"isWin", std::string(isWin ? "1" : "0")}});
}

void InitAudioListenerJob::BindGameSounds() {
    PlayOn<StartFinishPileSignal>("start_finish_pile");
    PlayOn<FinishPileSignal>("finish_pile");
}

}  // namespace Solitaire::Spider
