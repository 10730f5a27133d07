/*
 * Checks how the listener jobs turn signals into analytics events, user properties, log lines and
 * sounds. A test starts one job, fires signals, lets frames run and then compares what the fakes
 * have recorded. The frames matter, because a signal's effects are looked for only after they have
 * run. Records and services are set up by the fixture, and a test that needs other values changes
 * the records before or after the job starts.
 */
#include "spider/table/listener_jobs.h"

#include "spider/rules/spider_types.h"
#include "spider/rules/spider_user_data.h"
#include "spider/rules/statistics_data.h"
#include "spider/rules/tutorial_config.h"
#include "spider/signals.h"
#include "support/listener_fakes.h"
#include "support/table_services.h"

namespace {

using namespace testing;
using namespace Testing;
using namespace Solitaire;
using namespace Solitaire::Spider;

struct ListenerJobsTest : FrameSandbox, BothReports {
    ListenerJobsTest() {
        GameCore::TypeCollector::Load(SpiderTypes());
        ProvideTableServices();
        // The order of twoSuits matters: a seed's place in the list is the step that the tutorial
        // test expects. There is no list for one suit, which that test also relies on.
        Records().SetDefault<TutorialConfig>(R"({"tutorialStep":3,"twoSuits":[20000007,20000003,20000005]})");
        // The speaker is a member and so already exists when the constructor body runs. It takes
        // the place of the audio system before a test can start the audio job.
        GameCore::Locator<GameCore::IAudioSystem>::Set(speaker);
    }

    static GameCore::IDataSystem& Records() { return *GameCore::Locator<GameCore::IDataSystem>::Instance(); }

    template <class Job>
    static void Run() {
        // The pointer made here is dropped when the statement ends, so listening must go on
        // without the caller keeping the job.
        std::make_shared<Job>()->Run();
    }

    std::shared_ptr<Speaker> speaker = std::make_shared<Speaker>();
};

TEST_F(ListenerJobsTest, TheStartSetsEveryPropertyInItsTextForm) {
    auto& settings = Records().Get<SpiderUserData>();
    // These values are written before the job runs because it reports them as it starts.
    settings.numberOfSuit = 2;
    settings.enableGameAssistant = true;
    Records().Get<CommonUserData>().winGameAnimation = false;
    auto& statistics = Records().Get<Spider::StatisticsData>();
    // The suits are uneven on purpose. The games add up to 3 + 4 = 7, but the expected win rate is
    // the best single one, 1 of 3 or 33.3, and not 1 of 7 overall.
    statistics.oneSuit.gamesPlayed = 3;
    statistics.oneSuit.gamesWon = 1;
    statistics.fourSuits.gamesPlayed = 4;

    Run<InitAnalyticsListenerJob>();
    const auto& themes = *GameCore::Locator<ThemeManager>::Instance();
    EXPECT_THAT(
        analytics.properties,
        ElementsAre("theme=" + themes.BackgroundTheme().Id() + "_" + themes.CardFrontTheme().Id() + "_" +
                        themes.CardBackTheme().Id(),
                    "number_of_suits=2", "game_assistant=True", "win_animation=False", "single_tap_to_move=True",
                    "auto_hide_bottom_bar=True", "games_played=7",
                    "win_rate=" + fmt::format("{}", statistics.oneSuit.WinPercentage()), "ad_personalization=true"));
    // The list above takes its win rate from WinPercentage itself, so this line checks the number
    // independently of that method.
    EXPECT_THAT(analytics.properties[7], StartsWith("win_rate=33.33333"));
    EXPECT_THAT(TakeEvents(), IsEmpty());

    // Each new deal is reported before the statistics of that moment.
    analytics.properties.clear();
    // Changed after the start, so the new rate shows that the record is read again for the signal.
    // Four of four gives 100, the highest single rate, where all suits together would give 5 of 7.
    statistics.fourSuits.gamesWon = 4;
    SignalHub::Fire(NewGameSignal{.seed = 40'000'001});
    RunFrames();
    EXPECT_THAT(TakeEvents(), ElementsAre("new_game"));
    EXPECT_THAT(analytics.properties, ElementsAre("games_played=7", "win_rate=100"));
}

TEST_F(ListenerJobsTest, EachSignalSendsItsEvents) {
    Run<InitAnalyticsListenerJob>();
    const std::pair<std::function<void()>, Lines> cases[] = {
        {[] { SignalHub::Fire<UndoSignal>(); }, {"undo"}},
        {[] { SignalHub::Fire<HintSignal>(); }, {"hint"}},
        {[] { SignalHub::Fire<RateShowSignal>(); }, {"rate_show"}},
        {[] { SignalHub::Fire<ForceUpdateShowSignal>(); }, {"force_update_show"}},
        {[] { SignalHub::Fire<ForceUpdateClickSignal>(); }, {"force_update_click"}},
        {[] { SignalHub::Fire(SelectDifficultySignal{.numberOfSuits = 4, .enableGameAssistant = true}); },
         {"select_difficulty enable_game_assistant=1 number_of_suit=4"}},
        {[] { SignalHub::Fire(SelectDifficultySignal{.numberOfSuits = 1}); },
         {"select_difficulty enable_game_assistant=0 number_of_suit=1"}},
        {[] { SignalHub::Fire(RateResultSignal{.result = RateResult::FeedbackNotNow}); },
         {"rate_close", "rate_feedback_notnow"}},
        {[] { SignalHub::Fire(RateResultSignal{.result = RateResult::SendFeedback}); },
         {"rate_close", "rate_send_feedback"}},
        {[] { SignalHub::Fire(RateResultSignal{.result = RateResult::Rate}); }, {"rate_close", "rate_rated"}},
        {[] { SignalHub::Fire(RateResultSignal{.result = RateResult::RateNotnow}); }, {"rate_close", "rate_notnow"}},
        {[] { SignalHub::Fire(LevelUpSignal{.level = 7, .lastLevel = 6}); }, {"level_up level=7"}},
        {[] { SignalHub::Fire(BackgroundChangedSignal{}); }, {"change_theme_background"}},
        {[] { SignalHub::Fire(CardFrontChangedSignal{}); }, {"change_theme_deck"}},
        {[] { SignalHub::Fire(CardBackChangedSignal{}); }, {"change_theme_back"}},
        {[] { SignalHub::Fire(WinGameSignal{.seed = 20'000'003, .gameType = GameType::Random}); }, {"win_game"}},
        {[] { SignalHub::Fire(AbandonGameSignal{.seed = 20'000'003, .gameType = GameType::Custom}); },
         {"abandon_game"}},
    };
    // Drops the properties set at the start, so that the last check sees only those that the cases
    // write.
    analytics.properties.clear();
    // Each case is fired and checked alone, so an event too many or too few fails at the signal
    // that caused it.
    for (const auto& [fire, events] : cases) {
        fire();
        RunFrames();
        EXPECT_EQ(TakeEvents(), events);
    }
    // Each theme change rewrites the one property that holds all three.
    EXPECT_THAT(analytics.properties,
                ElementsAre("level=7", StartsWith("theme="), StartsWith("theme="), StartsWith("theme=")));
}

TEST_F(ListenerJobsTest, ATutorialDealSaysWhichStepItWasAndHowItEnded) {
    Run<InitAnalyticsListenerJob>();
    // The step comes from the seed's place in the fixture's twoSuits list, counted from one:
    // 20000003 is second and gives tutorial_step_2, 20000007 is first and gives tutorial_step_1.
    // The saved tutorialStep of 3 plays no part in it.
    const struct {
        int seed;
        bool isWin;
        Lines events;
    } cases[] = {
        {20'000'003, true, {"win_game", "tutorial_step_2 isWin=\"1\""}},
        {20'000'003, false, {"abandon_game", "tutorial_step_2 isWin=\"0\""}},
        {20'000'007, true, {"win_game", "tutorial_step_1 isWin=\"1\""}},
        // Not among the tutorial seeds, or with none for its number of suits.
        {20'000'004, true, {"win_game"}},
        {10'000'003, false, {"abandon_game"}},
    };
    for (const auto& [seed, isWin, events] : cases) {
        // Both branches send the Tutorial game type, so where the step event is absent, the seed
        // alone is the reason.
        if (isWin) {
            SignalHub::Fire(WinGameSignal{.seed = seed, .gameType = GameType::Tutorial});
        } else {
            SignalHub::Fire(AbandonGameSignal{.seed = seed, .gameType = GameType::Tutorial});
        }
        RunFrames();
        EXPECT_EQ(TakeEvents(), events) << seed;
    }
}

TEST_F(ListenerJobsTest, FourteenButtonsSendAnEventAndEveryButtonIsLogged) {
    Run<InitAnalyticsListenerJob>();
    const Lines doing = {"setting_about_requestfeature", "setting_about_reportbug",     "setting_about_rate",
                         "setting_statistics_reset",     "select_difficulty_howtoplay", "view_solution_watchad",
                         "view_solution_bottom_watchad"};
    // The group decides the prefix, not the name: view_solution becomes view_view_solution, while
    // view_solution_watchad in the group above becomes button_view_solution_watchad.
    const Lines viewing = {"setting_tab_setting", "setting_tab_statistic", "setting_tab_about", "theme_tab_background",
                           "theme_tab_cardfront", "theme_tab_cardback",    "view_solution"};
    Lines expected, logged;
    // Signals are fired in the same order as the expected lines are built, since both lists are
    // compared in sequence.
    for (const auto& [names, prefix] : {std::pair(doing, "button_"), std::pair(viewing, "view_")}) {
        for (const std::string& name : names) {
            SignalHub::Fire(ButtonPressedSignal{.buttonName = name});
            expected.push_back(prefix + name);
            logged.push_back("Button [" + name + "] pressed");
        }
    }
    // A fifteenth button outside both groups: it is added to the logged lines but not to the
    // expected events.
    SignalHub::Fire(ButtonPressedSignal{.buttonName = "setting_layout_direction"});
    logged.push_back("Button [setting_layout_direction] pressed");
    // Discards what was logged before the frames run. The button lines must still appear below, so
    // they have to be written during the frames and not while the signals are being fired.
    TakeLog(Log::Level::Info);
    RunFrames();
    EXPECT_EQ(TakeEvents(), expected);
    EXPECT_EQ(TakeLog(Log::Level::Info), logged);
}

TEST_F(ListenerJobsTest, TheStartUpTimeIsSentOnceTheSpiderSceneIsAskedFor) {
    // This second passes before the job starts and must not be counted. If it were, the time would
    // be at least 3.5 and break the upper bound below.
    Clock::Advance(1);
    Run<InitAnalyticsListenerJob>();
    Clock::Advance(2.5);
    // Another scene's signal must neither send the time nor use up the one report.
    SignalHub::Fire(LoadSceneCompleteSignal{.name = "FreeCellScene"});
    RunFrames();
    EXPECT_THAT(TakeEvents(), IsEmpty());

    SignalHub::Fire(LoadSceneCompleteSignal{.name = "SpiderScene"});
    RunFrames();
    const Lines events = TakeEvents();
    ASSERT_THAT(events, ElementsAre(StartsWith("bootstrap time=")));
    const double time = std::stod(events[0].substr(std::string_view("bootstrap time=").size()));
    // A range and not an exact value, which leaves a tenth of a second for the frames run since
    // the job started.
    EXPECT_GE(time, 2.5);
    EXPECT_LT(time, 2.6);
    EXPECT_THAT(TakeWarnings(), ElementsAre("Bootstrap total time: " + fmt::format("{}", time)));
}

TEST_F(ListenerJobsTest, AFramesSignalsOfOneKindPlayTheirSoundOnce) {
    Run<InitAudioListenerJob>();
    // Each signal is fired twice before any frame runs, here and in the loop below, because the
    // merging applies to signals of the same frame.
    FireEachTableSoundSignalTwice();
    for (int i = 0; i < 2; ++i) {
        SignalHub::Fire(StartFinishPileSignal{});
        SignalHub::Fire(FinishPileSignal{});
    }
    RunFrames();
    // Each sound must occur exactly once, but the order in which different sounds start is left
    // open.
    EXPECT_THAT(speaker->played, UnorderedElementsAre("card_pickup", "card_tap_failed", "card_drop", "card_deal",
                                                      "card_deal_failed", "start_finish_pile", "finish_pile",
                                                      "out_of_moves", "win_game", "win_game_anim_1", "generic_button"));
    // Runs again with nothing fired, to show that a sound already played is not kept for the next
    // frames.
    speaker->played.clear();
    RunFrames();
    EXPECT_THAT(speaker->played, IsEmpty());
}

TEST_F(ListenerJobsTest, EachBeatOfTheWinDialogPlaysItsOwnSounds) {
    Run<InitAudioListenerJob>();
    // xp_fill is fired twice and expected twice, so these signals are not merged as the table's
    // are. The sound name is mostly win_game_ plus the state, but confetti plays
    // win_game_rank_transition_finish.
    for (const char* state :
         {"xp_spawn", "xp_fill", "xp_fill", "xp_full", "rank_transition_start", "rank_transition_burst", "confetti"}) {
        SignalHub::Fire(WinGameAnimSignal{.state = state});
    }
    RunFrames();
    // Here the order counts too: the sounds must follow the order in which the states were fired.
    EXPECT_THAT(speaker->played, ElementsAre("win_game_xp_spawn", "win_game_xp_fill", "win_game_xp_fill",
                                             "win_game_xp_full", "win_game_rank_transition_start",
                                             "win_game_rank_transition_burst", "win_game_rank_transition_finish"));
}

}  // namespace
