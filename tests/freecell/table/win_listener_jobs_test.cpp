/*
 * Runs the start-up jobs that connect FreeCell's signals to analytics and sound, then fires
 * signals and checks what was reported or played. Signals reach the listeners when frames run, so
 * the checks of events and sounds follow RunFrames. The analytics job reports the user's settings
 * as it starts, so a test changes them before running it.
 */
#include "cardgame/signals.h"
#include "freecell/rules/freecell_types.h"
#include "freecell/rules/freecell_user_data.h"
#include "freecell/rules/statistics_data.h"
#include "freecell/table/listener_jobs.h"
#include "support/listener_fakes.h"
#include "support/table_services.h"

namespace {

using namespace testing;
using namespace Testing;
using namespace Solitaire;
using namespace Solitaire::FreeCell;

struct FreeCellListenerJobsTest : FrameSandbox, BothReports {
    FreeCellListenerJobsTest() {
        GameCore::TypeCollector::Load(FreeCellTypes());
        ProvideTableServices();
        GameCore::Locator<GameCore::IAudioSystem>::Set(speaker);
    }

    // Made before the constructor's body runs, so the locator gets a real speaker there. Tests
    // read the played sounds from it.
    std::shared_ptr<Speaker> speaker = std::make_shared<Speaker>();
};

TEST_F(FreeCellListenerJobsTest, TheSettingsAndStatisticsAreFreeCellsOwn) {
    // The caller's pointer to the job is gone after this line, yet later signals still count, so
    // the listeners may not depend on the caller keeping it.
    std::make_shared<InitAnalyticsListenerJob>()->Run();
    const auto& themes = *GameCore::Locator<ThemeManager>::Instance();
    EXPECT_THAT(analytics.properties,
                ElementsAre("theme=" + themes.BackgroundTheme().Id() + "_" + themes.CardFrontTheme().Id() + "_" +
                                themes.CardBackTheme().Id(),
                            "game_assistant=True", "win_animation=True", "single_tap_to_move=True",
                            "auto_hide_bottom_bar=True", "games_played=0", "win_rate=0", "ad_personalization=true"));

    // A deal that did fire the signal would report the one set of figures afresh.
    analytics.properties.clear();
    auto& statistics = Record<StatisticsData>();
    statistics.gamesPlayed = 3;
    statistics.gamesWon = 1;
    SignalHub::Fire(NewGameSignal{.seed = 7});
    RunFrames();
    EXPECT_THAT(TakeEvents(), ElementsAre("new_game"));
    EXPECT_THAT(analytics.properties,
                ElementsAre("games_played=3", "win_rate=" + fmt::format("{}", statistics.WinPercentage())));
}

TEST_F(FreeCellListenerJobsTest, AGameEndsPlainlyAndTheStartUpEndsWithTheFreeCellScene) {
    Record<FreeCellUserData>().enableGameAssistant = false;
    // This second passes before the job starts and is not part of the measured time, which the
    // check below puts at 2.5.
    Clock::Advance(1);
    std::make_shared<InitAnalyticsListenerJob>()->Run();
    EXPECT_THAT(analytics.properties, Contains("game_assistant=False"));

    SignalHub::Fire(WinGameSignal{.seed = 7, .gameType = GameType::Tutorial});
    SignalHub::Fire(AbandonGameSignal{.seed = 8, .gameType = GameType::Custom});
    RunFrames();
    EXPECT_THAT(TakeEvents(), ElementsAre("win_game", "abandon_game"));

    // Another game's scene does not end the start-up; the time is taken at FreeCellScene, 2.5
    // seconds later.
    SignalHub::Fire(LoadSceneCompleteSignal{.name = "SpiderScene"});
    Clock::Advance(2.5);
    SignalHub::Fire(LoadSceneCompleteSignal{.name = "FreeCellScene"});
    TakeWarnings();
    RunFrames();
    const Lines events = TakeEvents();
    ASSERT_THAT(events, ElementsAre(StartsWith("bootstrap time=")));
    EXPECT_NEAR(std::stod(events[0].substr(std::string_view("bootstrap time=").size())), 2.5, 0.05);
    EXPECT_THAT(TakeWarnings(), ElementsAre(StartsWith("Bootstrap total time: ")));
}

TEST_F(FreeCellListenerJobsTest, TheSoundsAreThoseOfBothGamesWithoutAFinishedPile) {
    std::make_shared<InitAudioListenerJob>()->Run();
    FireEachTableSoundSignalTwice();
    SignalHub::Fire(WinGameAnimSignal{.state = "rank_transition_burst"});
    RunFrames();
    // A copy, so the shared list stays as it is. The match is exact apart from order: one sound
    // too many fails it too.
    Lines sounds = kTableSounds;
    sounds.insert(sounds.end(), {"win_game_rank_transition_burst", "win_game_rank_transition_finish"});
    EXPECT_THAT(speaker->played, UnorderedElementsAreArray(sounds));
}

}  // namespace
