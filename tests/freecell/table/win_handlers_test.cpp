/*
 * Plays out the ends of FreeCell games: a win or an abandoned game goes to its handler, which
 * books statistics, rating data and experience, and a win ends with the show and its dialog. The
 * records are booked while the event is being added, so tests read them straight away; the signals
 * and the dialog come with later frames. The rig's trace collects the ends that were told.
 */
#include "freecell/table/win_handlers.h"

#include "freecell/table/freecell_ui_controller.h"
#include "freecell/table/win_animations.h"
#include "freecell/table/win_fixture.h"
#include "shell/config/rate_data.h"
#include "support/game_end_rig.h"

namespace Solitaire::FreeCell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FreeCellWinHandlersTest : public WinFixture,
                                public Testing::GameEndRig<WinGameEventHandler, AbandonGameEventHandler> {
public:
    FreeCellWinHandlersTest() {
        world.Build([&] {
            MakeCards();
            dialog = &BuildDialog();
            // The interface only hands the dialog on here. Its object stays off, so it never sets the rest up.
            Object& ui = Object::Create("Interface");
            ui.SetActive(false);
            auto& controller = ui.Add<FreeCellUIController>();
            controller.winGameDialog = dialog;
            shared->uiController = &controller;
        });
        // Registered last, when the cards exist and shared already points at the controller.
        RegisterHandlers(trace);
    }

    // Returns the dealt game by reference, so a test can still set its time or state. The version
    // also serves as the number of moves.
    FreeCellGameData& Game(int seed, GameType type = GameType::Random, int version = 40) {
        return Deal(seed, type, version);
    }

    void Win(int seed, GameType type = GameType::Random) {
        Game(seed, type).GameState = GameState::Ended;
        hub.AddEvent(WinGameEvent());
    }

    Handle<WinGameDialog> dialog;
};

TEST_F(FreeCellWinHandlersTest, AWinAfterTwoLossesSetsTheBestFiguresAndEndsTheLoseStreak) {
    Game(7);
    Abandon();
    Game(8).time = 100;
    Abandon();
    Win(9);

    const StatisticsData& s = Statistics();
    EXPECT_EQ(std::tuple(s.gamesPlayed, s.gamesWon, s.gamesLost), std::tuple(3, 1, 2));
    EXPECT_EQ(std::tuple(s.currentWinStreak, s.longestWinStreak, s.currentLoseStreak, s.longestLoseStreak),
              std::tuple(1, 1, 0, 2));
    // Only the win enters these figures: the 100 seconds of the lost game 8 would otherwise be the
    // best time and pull the average below 300.
    EXPECT_EQ(std::tuple(s.bestTime, s.averageTime, s.worstTime, s.bestMoves, s.averageMoves, s.worstMoves),
              std::tuple(300, 300.f, 300, 40, 40.f, 40))
        << "the first win's figures, and the moves are the game's version";
    EXPECT_EQ(s.Version, 3) << "saved at each end";
    EXPECT_EQ(std::pair(Record<RateData>().gamesWon, Record<RateData>().winStreak), std::pair(1, 1));
    EXPECT_EQ(std::pair(User().rewardXP, User().Version), std::pair(300, 1));
}

TEST_F(FreeCellWinHandlersTest, ACustomWinBooksNothingButStillEndsWithItsDialog) {
    User().xp = 20;
    Record<CommonUserData>().winGameAnimation = false;
    Win(5, GameType::Custom);
    EXPECT_EQ(Statistics().gamesPlayed, 0);
    EXPECT_EQ(Record<RateData>().gamesWon, 0);
    EXPECT_EQ(std::tuple(User().level, User().xp, User().lastXP, User().rewardXP), std::tuple(1, 20, 20, 0));

    // Without the animation the dialog opens as soon as the queue reaches the empty show.
    RunFrames(3);
    EXPECT_THAT(trace, ElementsAre("win 5"));
    EXPECT_TRUE(IsShown("Win dialog"));
    EXPECT_EQ(dialog->ValueOf("game_number"), "#5");
}

TEST_F(FreeCellWinHandlersTest, AWinThatPaysForTwoLevelsRaisesOneSignal) {
    User().xp = 60;
    Win(3);  // 60 + 300: 100 for level 1, 150 for level 2, 110 left
    EXPECT_EQ(std::tuple(User().level, User().xp, User().lastLevel, User().lastXP, User().isLevelUp),
              std::tuple(3, 110, 1, 60, true));
    RunFrames();
    EXPECT_THAT(levelUps, ElementsAre("level 3 from 1"));
}

TEST_F(FreeCellWinHandlersTest, LeavingAGameBooksALossOnlyForADealtGameThatIsStillOn) {
    Record<RateData>().winStreak = 3;
    // Gives the losses and the rating's win streak after a game is left. Both move only on a
    // booked loss: the streak of 3 falls to 0 with the first.
    const auto leave = [&](int version, GameState state, GameType type = GameType::Random) {
        Game(77, type, version).GameState = state;
        Abandon();
        return std::pair(Statistics().gamesLost, Record<RateData>().winStreak);
    };
    EXPECT_EQ(leave(0, GameState::Initialized), std::pair(0, 3)) << "never dealt";
    EXPECT_EQ(leave(9, GameState::Ended), std::pair(0, 3)) << "over already";
    EXPECT_EQ(leave(9, GameState::Playing, GameType::Custom), std::pair(0, 3)) << "a custom game";
    EXPECT_EQ(leave(1, GameState::Playing), std::pair(1, 0)) << "a fresh deal";
    EXPECT_EQ(leave(5, GameState::Playing), std::pair(2, 0));
    const StatisticsData& s = Statistics();
    // Version 2 means two saves, so the three leaves that book nothing do not save either.
    EXPECT_EQ(std::tuple(s.gamesPlayed, s.currentLoseStreak, s.longestLoseStreak, s.Version), std::tuple(2, 2, 2, 2));

    RunFrames();
    EXPECT_EQ(trace, Testing::Lines(5, "abandon 77")) << "every one is told";
}

TEST_F(FreeCellWinHandlersTest, TheShowKeepsItsOwnPaceAndATouchEndsItWithTheDialog) {
    Resize(1280, 720);
    User().layoutDirection = LayoutDirection::Left;
    RunFrames();
    std::vector<glm::vec3> from;
    // Hidden cards let the test see later which ones the show has set off. The positions are
    // looked up by card id below, which relies on this map running in id order.
    for (const auto& card : shared->cardRendererMap) {
        card->Owner().SetActive(false);
        from.push_back(card->Owner().Position());
    }
    // Cards that flew home one after another have sped the queue up; at this pace any show would be over.
    shared->animController.SetTimeScale(10);
    Win(12);

    // The patterns have their earliest start at 1 second, so 1.1 falls just inside the show. At
    // ten times the pace it would count as 11 seconds.
    RunSeconds(1.1);  // the first foundations have set off, whatever the pattern
    EXPECT_TRUE(winHandler->Sequence().IsPlaying());
    EXPECT_THAT(trace, IsEmpty());
    EXPECT_FALSE(IsShown("Win dialog"));
    SignalHub::Fire(TouchBeganSignal());
    RunFrames(2);
    EXPECT_FALSE(winHandler->Sequence().IsPlaying());
    EXPECT_THAT(trace, ElementsAre("win 12"));
    EXPECT_TRUE(IsShown("Win dialog"));

    // In landscape with the foundations on the left, four jumps of (5, -3) each. A foundation's cards leave from the
    // top down, so those that had set off lie above all that had not.
    int shown = 0;
    // Ending the show puts all 52 cards at their final places, 4 x 5 = 20 across and 4 x -3 = -12
    // down, even those still hidden.
    for (int id = 0; id < 52; ++id) {
        const Object& card = shared->RendererOf(id).Owner();
        shown += card.IsActive();
        EXPECT_NEAR(card.Position().x - from[id].x, 20, 1e-3) << id;
        EXPECT_NEAR(card.Position().y - from[id].y, -12, 1e-3) << id;
        // Thirteen ids make a foundation, so id + 1 is the card above in the same one; a remainder
        // of 12 is the top card, which has none above it.
        if (id % 13 != 12 && card.IsActive()) {
            EXPECT_TRUE(shared->RendererOf(id + 1).Owner().IsActive()) << id;
        }
    }
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, 52) << "a card that had not set off stays hidden";

    SignalHub::Fire(TouchBeganSignal());
    RunFrames();
    EXPECT_THAT(trace, ElementsAre("win 12")) << "a later touch is the table's";
}

TEST(FreeCellWinAnimationsTest, EachPatternStartsItsFoundationsInTurn) {
    // The patterns are separate types, hence the generic lambda. Rounding to hundredths lets the
    // floats be compared exactly.
    const auto startsOf = [](const auto& animation) {
        std::vector<float> starts;
        for (const float start : animation.StartTimes()) starts.push_back(std::round(start * 100) / 100);
        return starts;
    };
    // Starts are 0.85 apart: 1, 1.85, 2.7 and 3.55, here with the last foundation first. The other
    // patterns pair foundations or start all four together.
    EXPECT_THAT(startsOf(CardJumpWinAnimation1()), ElementsAre(3.55f, 2.7f, 1.85f, 1));
    EXPECT_THAT(startsOf(CardJumpWinAnimation2()), ElementsAre(1.85f, 1.85f, 1, 1));
    EXPECT_THAT(startsOf(CardJumpWinAnimation3()), ElementsAre(1, 1, 1, 1));
    EXPECT_THAT(startsOf(CardJumpWinAnimation4()), ElementsAre(1, 1.85f, 1.85f, 1));
    EXPECT_THAT(startsOf(CardJumpWinAnimation5()), ElementsAre(1.85f, 1.85f, 1, 1));
    EXPECT_THAT(startsOf(CardJumpWinAnimation6()), ElementsAre(1.85f, 1, 1.85f, 1));
}

}  // namespace
}  // namespace Solitaire::FreeCell
