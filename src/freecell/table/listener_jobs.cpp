/*
 * Feeds FreeCell's own records into the shared analytics job: the game assistant setting as a user
 * property, and the games played with the win rate as the player's figures.
 */
#include "freecell/table/listener_jobs.h"

#include "freecell/rules/freecell_user_data.h"
#include "freecell/rules/statistics_data.h"
#include "freecell/table/freecell_scene.h"
#include "persistence/data_system.h"

namespace Solitaire::FreeCell {

InitAnalyticsListenerJob::InitAnalyticsListenerJob() : AnalyticsListenerJob(kGameSceneName) {}

void InitAnalyticsListenerJob::TrackGameSettings() {
    SetUserProperty("game_assistant", BoolText(DataSystem().Get<FreeCellUserData>().enableGameAssistant));
    // The override adds to the shared settings instead of replacing them, so this call has to
    // stay.
    AnalyticsListenerJob::TrackGameSettings();
}

AnalyticsListenerJob::UserStats InitAnalyticsListenerJob::GetUserStats() const {
    const auto& statistics = DataSystem().Get<StatisticsData>();
    return {.gamesPlayed = statistics.gamesPlayed, .winRate = statistics.WinPercentage()};
}

}  // namespace Solitaire::FreeCell
