/*
 * Drives the replay controller through its buttons, the back key and its own clock, with a
 * presentation that notes events instead of drawing them. Lines gather in lines, while trace tells
 * when the replay closes and when a touch or back key gets through to the table. Start() begins a
 * replay and returns before the deal; Dealt() also waits for the deal, after which the buttons
 * work.
 */
#include "cardgame/board/board_builders.h"
#include "cardgame/signals.h"
#include "cardgame/ui/back_key_signal_bus.h"
#include "spider/rules/solved_matches_data.h"
#include "spider/rules/spider_types.h"
#include "spider/table/replay_fixture.h"
#include "spider/table/replay_game_controller.h"
#include "spider/table/replay_solution.h"
#include "spider/table/spider_ui_controller.h"
#include "support/table_harness.h"
#include "table/hud.h"

namespace {

using namespace testing;
using namespace Testing;

// The replay's controls and timing, on a board that only notes what it would show: each move takes 0.2 s.
struct ReplayControllerTest : TableHarness {
    // 10'000'011, the number that the log must name when this deal's stored solution is refused.
    static constexpr int kBrokenSeed = kSolvedSeed + 1;

    ReplayControllerTest() {
        Testing::ProvideRecords(SpiderTypes());
        // The first text has four steps, of which the third is empty; the second is stored but
        // cannot be replayed.
        Record<SolvedMatchesData>().Add(
            {{kSolvedSeed, 1, 4, "mv:50:0:5;rv:40\nmv:45,50:5:4;rv:35\n\nd:14"}, {kBrokenSeed, 1, 1, "mv:50:0:5"}});
        world.Build([] { BuildBoard(); });
        SignalHub::Bind<TouchBeganSignal>([this](const TouchBeganSignal&) { trace.push_back("table touched"); }, true);
        // These two listeners play the part of the table: while the replay is open, neither may
        // hear anything.
        BackKeySignalBus::Bind([this] { trace.push_back("table's back key"); }, 0);
    }

    SpiderReplayGameController& Start(int seed = kSolvedSeed, ReplayBoard::Presentation presentation = {}) {
        auto& replay = TemplateOf<SpiderReplayGameController>("Replay").Instantiate();
        replay.presentation = presentation ? presentation : NotingPresentation(lines, 0.2f);
        // Set before StartReplay, so that a replay which gives up early still finds its listener.
        replay.OnClose = [this] { trace.push_back("closed"); };
        replay.StartReplay(seed, table);
        return replay;
    }

    SpiderReplayGameController& Dealt() {
        SpiderReplayGameController& replay = Start();
        RunUntil([&] { return replay.HasDealt(); }, 1.2);
        // Drops the "new game" line, so that tests compare just the steps they cause.
        lines.clear();
        return replay;
    }

    bool IsReplayOpen() const { return IsShown("Replay"); }

    void TapTable() { Tap(glm::vec2(Screen::Size()) / 2.f); }

    SpiderGameSharedData table;
    std::vector<std::string> lines;
};

TEST_F(ReplayControllerTest, TheButtonsWaitForTheDealAndThenTheStepsPlayOnTheirOwn) {
    SpiderReplayGameController& replay = Start();
    RunFrames();
    // The bar is still sliding in, so all these presses must be ignored, the one that quits
    // included.
    replay.OnNext();
    replay.OnPrev();
    replay.OnPlayPause();
    replay.OnSpeed();
    replay.OnQuit();
    PressBackKey();
    EXPECT_FALSE(replay.HasDealt());
    EXPECT_FALSE(replay.IsPlaying());
    EXPECT_EQ(TextOf("replay_speed"), "1X");
    EXPECT_FALSE(Find("replay_next").Find<UI::Button>()->interactable);
    EXPECT_THAT(trace, IsEmpty()) << "Neither closed, nor reached the table";

    // The bar slides in for three quarters of a second, the deal takes a second and a half, and then each step plays
    // after its wait.
    RunSeconds(0.8);
    EXPECT_THAT(lines, ElementsAre("new game"));
    EXPECT_TRUE(replay.IsPlaying());
    EXPECT_EQ(TextOf("replay_play"), "Pause");
    EXPECT_TRUE(Find("replay_next").Find<UI::Button>()->interactable);
    RunSeconds(1.4);
    // At 2.2 s the deal's time, 0.75 + 1.5 = 2.25 s, is not quite over; 0.1 s later the first step
    // has played.
    EXPECT_EQ(replay.PlayedSteps(), 0);
    RunSeconds(0.1);
    EXPECT_EQ(replay.PlayedSteps(), 1);
    // 0.2 s for the move to land, 0.6 s of waiting at 1X, and 0.1 s to spare.
    RunSeconds(0.2 + 0.6 + 0.1);
    EXPECT_EQ(replay.PlayedSteps(), 2) << "The next step waits for the move to land, then for the speed's wait";

    // The empty step and the deal, and after the last step the replay stays open, still playing.
    RunSeconds(5);
    EXPECT_EQ(replay.PlayedSteps(), 4);
    EXPECT_TRUE(replay.IsPlaying());
    EXPECT_TRUE(IsReplayOpen());
    // The empty step counts among the four but leaves no line.
    EXPECT_THAT(lines, ElementsAre("new game", "move 1 0>5", "reveal 40", "landed", "move 2 5>4", "reveal 35", "landed",
                                   "deal 14"));
}

TEST_F(ReplayControllerTest, NextAndPreviousStepAndPauseAndTheSpeedGoesRound) {
    SpiderReplayGameController& replay = Dealt();
    Tap("replay_play");
    Photograph("replay_bar");
    EXPECT_FALSE(replay.IsPlaying());
    EXPECT_EQ(TextOf("replay_play"), "Play");
    // Longer than the first step's wait, so a replay that was not really paused would have moved
    // on.
    RunSeconds(3);
    EXPECT_EQ(replay.PlayedSteps(), 0);

    Tap("replay_previous");
    EXPECT_EQ(replay.PlayedSteps(), 0);
    Tap("replay_next");
    Tap("replay_next");
    Tap("replay_previous");
    EXPECT_EQ(replay.PlayedSteps(), 1);
    RunSeconds(1);
    // Steps by hand do not wait for the cards: all three moves are noted before the first one
    // lands. Two steps on and one back leave the replay at step 1.
    EXPECT_THAT(lines, ElementsAre("move 1 0>5", "reveal 40", "move 2 5>4", "reveal 35", "unreveal 35", "unmove 2 4>5",
                                   "landed", "landed", "landed"));

    Tap("replay_play");
    EXPECT_TRUE(replay.IsPlaying());
    Tap("replay_next");
    EXPECT_FALSE(replay.IsPlaying()) << "A step by hand pauses";

    std::vector<std::string> speeds;
    for (int i = 0; i < 4; ++i) {
        Tap("replay_speed");
        speeds.push_back(TextOf("replay_speed"));
    }
    // From 1X the speeds go round in a circle, so the third press is back at the start.
    EXPECT_THAT(speeds, ElementsAre("2X", "4X", "1X", "2X"));
}

TEST_F(ReplayControllerTest, QuittingFinishesTheStepThatPlaysAndClosesAfterAMoment) {
    Object& halo = Object::Create("Halo");
    // An animation that does not belong to the replay, long enough to be still running after the
    // replay has closed.
    const Tween::Ptr glow = Tween::Scale(halo, 2, 30);

    SpiderReplayGameController& replay = Dealt();
    TapTable();
    replay.OnNext();
    PressBackKey();
    // "landed" is here already, so the move was finished rather than left to fly out its 0.2 s.
    EXPECT_THAT(lines, ElementsAre("move 1 0>5", "reveal 40", "landed"));
    EXPECT_THAT(trace, IsEmpty()) << "The touch and the back key stay with the replay";

    replay.OnQuit();
    RunSeconds(0.45);
    EXPECT_THAT(trace, IsEmpty());
    // The replay closes between 0.45 and 0.55 s after it was told to quit.
    RunSeconds(0.1);
    EXPECT_THAT(trace, ElementsAre("closed"));
    RunFrames();
    EXPECT_FALSE(IsReplayOpen());
    EXPECT_TRUE(glow->IsActive()) << "Only the replay's own animations stop";

    // With the replay gone, the same two inputs reach the table again.
    PressBackKey();
    TapTable();
    EXPECT_THAT(trace, ElementsAre("closed", "table's back key", "table touched"));
}

TEST_F(ReplayControllerTest, ASolutionThatCannotBePlayedClosesInTheNextFrameAndShowsNothing) {
    EXPECT_TRUE(HasReplayableSolution(kSolvedSeed));
    EXPECT_FALSE(HasReplayableSolution(kBrokenSeed));
    // No solution is stored for this seed at all, unlike the broken one before it.
    EXPECT_FALSE(HasReplayableSolution(kSolvedSeed + 2));
    // Drops what has been logged so far, so that the check below sees the refusal by StartReplay
    // alone.
    TakeLog(Log::Level::Error);

    Start(kBrokenSeed);
    EXPECT_THAT(trace, IsEmpty()) << "Not while its creator is still starting it";
    RunFrames();
    EXPECT_THAT(trace, ElementsAre("closed"));
    EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre(HasSubstr("#10000011 is not replayed")));
    RunSeconds(2);
    EXPECT_FALSE(IsReplayOpen());
    EXPECT_THAT(lines, IsEmpty());
    PressBackKey();
    EXPECT_THAT(trace, ElementsAre("closed", "table's back key"));
}

TEST_F(ReplayControllerTest, AReplayThatCannotDealClosesRatherThanHoldTheScreen) {
    // The solution is fine here; it is the board's handler for the new game that fails.
    Start(kSolvedSeed, [](IGameHub& hub) {
        hub.Register<Noter<NewGameEvent>>([](const NewGameEvent&, auto&) { throw std::runtime_error("No cards"); });
    });
    // The deal comes after the bar has slid in for 0.75 s, so the failure and the closing after it
    // both fit into this time.
    RunSeconds(1.4);
    EXPECT_THAT(trace, ElementsAre("closed"));
    EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("No cards")));
    RunFrames();
    EXPECT_FALSE(IsReplayOpen());
}

TEST_F(ReplayControllerTest, AnOpenSheetClosesAndTheTablesBarsStayAwayUntilTheReplayIsOver) {
    Handle<SpiderUIController> ui;
    world.Build([&] {
        ui = &Object::Create("UI").Add<SpiderUIController>();
        BuildHud(*ui);
    });
    // The replay knows the interface through the table data, and so can close the open sheet and
    // put the bars away.
    table.uiController = ui;
    ui->OnSettingClicked();
    RunSeconds(0.6);
    ASSERT_TRUE(IsShown("Settings sheet"));

    SpiderReplayGameController& replay = Dealt();
    RunSeconds(1);
    EXPECT_FALSE(IsShown("Settings sheet"));
    EXPECT_FALSE(IsShown("Bottom bar"));
    EXPECT_TRUE(IsShown("Replay bar"));

    replay.OnQuit();
    RunSeconds(0.6);
    EXPECT_TRUE(IsShown("Bottom bar"));
}

}  // namespace
