/*
 * Sends win and abandon events to their handlers and checks the records they leave and the card
 * animation that follows a win. The fixture loads fixed levels and rewards, makes the cards and
 * registers both handlers with a trace. Statistics, rating, experience and history are already
 * booked when the event call returns, while the level signal and the end of the game are read
 * after frames have run. The jumping cards belong to the win handler's sequence, which a test can
 * let run, cut short with a touch or complete from outside.
 */
#include "spider/table/win_handlers.h"

#include "cardgame/board/camera_auto_size.h"
#include "cardgame/board/card_renderer.h"
#include "cardgame/pipeline/game_hub.h"
#include "shell/config/badge_list.h"
#include "shell/config/config_records.h"
#include "shell/config/level_config.h"
#include "shell/config/rate_data.h"
#include "shell/config/shell_types.h"
#include "spider/rules/game_history.h"
#include "spider/rules/spider_types.h"
#include "spider/rules/statistics_data.h"
#include "spider/table/win_animations.h"
#include "support/game_end_rig.h"
#include "support/table_harness.h"

namespace Solitaire::Spider {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Level 1 takes 100, levels 2 and 3 take 150 each, and the next ones 1000.
constexpr const char* kLevels =
    R"({"levelXPs": {"1-1": 100, "2-3": 150, "4-9": 1000}, "ranks": {"1-9": {"title": "Novice"}},
                                    "rankExtension": {"fromLevel": 100, "stepLevel": 1}})";
// The experience a random game pays, keyed by its number of suits.
constexpr const char* kRewards = R"({"randomGameXPs": {"1": 120, "2": 300, "4": 500}})";

class WinHandlersTest : public Testing::TableHarness,
                        public Testing::GameEndRig<WinGameEventHandler, AbandonGameEventHandler> {
public:
    WinHandlersTest() {
        GameCore::TypeCollector::Load(ShellTypes());
        GameCore::TypeCollector::Load(SpiderTypes());
        const auto system = std::make_shared<GameCore::DataSystem>(std::make_unique<GameCore::JsonDataSerializer>());
        system->Load();
        Locator<GameCore::IDataSystem>::Set(system);
        auto& records = *system;
        records.SetDefault<LevelConfig>(kLevels);
        records.SetDefault<SpiderXPConfig>(kRewards);
        Record<LevelConfig>().Setup(BadgeList::Load());

        world.Build([&] { MakeCards(); });
        RegisterHandlers(trace);
        SignalHub::Bind<EndGameAnim1Signal>([&](const EndGameAnim1Signal&) { ++pilesOff; });
    }

    // The version is what the handlers book as the number of moves, so the default shows up as 40
    // moves. The game comes back by reference, so that a test can change its time or state before
    // it sends the event.
    SpiderGameData& Game(int seed, int suits = 1, GameType type = GameType::Random, int version = 40) {
        SpiderGameData& game = Deal(seed, type, version);
        game.numberOfSuits = suits;
        game.score = 900;
        return game;
    }

    // The state is set to Ended before the event goes out, as it would be for a finished game.
    void Win(int seed, int suits = 1, GameType type = GameType::Random) {
        Game(seed, suits, type).GameState = GameState::Ended;
        hub.AddEvent(WinGameEvent());
    }

    StatisticsSuit& Statistics(int suits = 1) { return Record<StatisticsData>().GetStatistic(suits); }
    const std::vector<GameRecord>& History() { return Record<GameHistory>().records; }

    int pilesOff = 0;
};

TEST_F(WinHandlersTest, AWinBooksTheFiguresStreaksRatingAndHistory) {
    Game(7);
    Abandon();
    Game(8).time = 100;
    Abandon();
    Win(9);
    Win(10, 2);

    // Two losses and then a win in one suit: three played, a longest losing streak of 2, and a
    // current one back at 0. Game 8 was lost at 100 seconds, yet the best time is 300, since only
    // wins count towards it.
    const StatisticsSuit& one = Statistics();
    EXPECT_EQ(std::tuple(one.gamesPlayed, one.gamesWon, one.gamesLost), std::tuple(3, 1, 2));
    EXPECT_EQ(std::tuple(one.currentWinStreak, one.currentLoseStreak, one.longestLoseStreak), std::tuple(1, 0, 2));
    EXPECT_EQ(std::tuple(one.bestTime, one.worstTime, one.bestMoves, one.highScore), std::tuple(300, 300, 40, 900));
    EXPECT_EQ(Statistics(2).gamesWon, 1) << "each number of suits keeps its own set";
    // The rating figures don't tell the suits apart, so the wins of games 9 and 10 add up to a
    // streak of 2.
    EXPECT_EQ(std::pair(Record<RateData>().gamesWon, Record<RateData>().winStreak), std::pair(2, 2));

    ASSERT_EQ(History().size(), 4u);
    const GameRecord& last = History().back();
    EXPECT_EQ(std::tuple(last.seed, last.isWin, last.move, last.time, last.score, last.playedTime),
              std::tuple(10, true, 40, 300, 900, Testing::Sandbox::kToday));
    // Records are appended in the order the games end, so index 1 is game 8, the second loss.
    EXPECT_FALSE(History()[1].isWin);
}

TEST_F(WinHandlersTest, RunningMeansAndBestsFollowEachWin) {
    // The second win sets the best time and the worst number of moves at once, and the third lies
    // between the others and moves only the means: (300 + 100 + 200) / 3 = 200 seconds and (40 +
    // 80 + 60) / 3 = 60 moves.
    for (const auto& [time, version] : {std::pair(300, 40), std::pair(100, 80), std::pair(200, 60)}) {
        SpiderGameData& game = Game(1);
        game.time = time;
        game.Version = version;
        hub.AddEvent(WinGameEvent());
    }
    const StatisticsSuit& s = Statistics();
    EXPECT_EQ(std::tuple(s.bestTime, s.worstTime, s.bestMoves, s.worstMoves), std::tuple(100, 300, 40, 80));
    EXPECT_FLOAT_EQ(s.averageTime, 200);
    EXPECT_FLOAT_EQ(s.averageMoves, 60);
    EXPECT_FLOAT_EQ(s.averageScore, 900);
    EXPECT_EQ(s.longestWinStreak, 3);
}

TEST_F(WinHandlersTest, ACustomWinIsOnlyHistory) {
    Win(5, 4, GameType::Custom);
    EXPECT_EQ(Statistics(4).gamesPlayed, 0);
    EXPECT_EQ(Record<RateData>().gamesWon, 0);
    const SpiderUserData& user = Record<SpiderUserData>();
    // The user stays at level 1 with nothing earned, although the event was the same as for a
    // random game.
    EXPECT_EQ(std::tuple(user.level, user.xp, user.rewardXP), std::tuple(1, 0, 0));
    ASSERT_EQ(History().size(), 1u);
    EXPECT_TRUE(History()[0].isWin);

    RunSeconds(12);
    EXPECT_THAT(trace, ElementsAre("win 5")) << "it still animates and ends";
}

TEST_F(WinHandlersTest, AWinThatPaysForTwoLevelsRaisesOneSignal) {
    auto& user = Record<SpiderUserData>();
    user.xp = 60;
    Win(3, 4);  // 60 + 500 = 100 for level 1, 150 each for levels 2 and 3, 160 left
    EXPECT_EQ(std::tuple(user.level, user.xp, user.lastLevel, user.lastXP, user.rewardXP, user.isLevelUp),
              std::tuple(4, 160, 1, 60, 500, true));
    RunFrames();
    EXPECT_THAT(levelUps, ElementsAre("level 4 from 1"));

    // One suit pays 120, and 160 + 120 = 280 is short of the 1000 that level 4 takes. The last
    // level and experience move up to where this win began, and the level-up flag drops again, so
    // no second signal follows.
    Win(4, 1);
    EXPECT_EQ(std::tuple(user.level, user.xp, user.lastLevel, user.lastXP, user.isLevelUp),
              std::tuple(4, 280, 4, 160, false));
    RunFrames();
    EXPECT_THAT(levelUps, ElementsAre("level 4 from 1"));
}

TEST_F(WinHandlersTest, LeavingAGameBooksALossOnlyForADealtGameThatIsStillOn) {
    struct Case {
        const char* name;
        int version;
        GameState state;
        GameType type;
        int lost;
        size_t records;
    };
    // Version 0 stands for a game that was never dealt, and from 1 on leaving counts as a loss,
    // even without a move. A custom game goes into the history alone, and an ended one leaves
    // nothing to book.
    const Case cases[] = {
        {"never dealt", 0, GameState::Initialized, GameType::Random, 0, 0},
        {"fresh deal", 1, GameState::Playing, GameType::Random, 1, 1},
        {"custom", 9, GameState::Playing, GameType::Custom, 0, 1},
        {"already won", 9, GameState::Ended, GameType::Random, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from empty records and a streak of 3, so that a streak left alone can
        // be told from one that was broken.
        Record<StatisticsData>().fourSuits = {};
        Record<GameHistory>().records.clear();
        Record<RateData>().winStreak = 3;
        SpiderGameData& game = Game(77, 4, c.type, c.version);
        game.GameState = c.state;
        Abandon();
        EXPECT_EQ(Statistics(4).gamesLost, c.lost);
        EXPECT_EQ(History().size(), c.records);
        EXPECT_EQ(Record<RateData>().winStreak, c.lost ? 0 : 3);
    }
    RunFrames();
    // The abandon event passes through in all four cases, including those that book nothing.
    EXPECT_THAT(trace, ElementsAre("abandon 77", "abandon 77", "abandon 77", "abandon 77"));
}

TEST_F(WinHandlersTest, ATouchEndsTheJumpsAtOnceWithTheCardsWhereTheyLand) {
    Resize(540, 960);
    RunFrames();
    std::vector<glm::vec3> from;
    // Hiding the cards first means that one seen later was shown by the animation. The positions
    // are stored in map order and read by card id below, so the two orders have to agree.
    for (const auto& card : shared->cardRendererMap) {
        card->Owner().SetActive(false);
        from.push_back(card->Owner().Position());
    }
    Win(12);
    EXPECT_TRUE(winHandler->Sequence().IsPlaying());

    RunSeconds(1.1);  // the first piles have set off, whatever the pattern
    EXPECT_THAT(trace, IsEmpty());
    SignalHub::Fire(TouchBeganSignal());
    RunFrames(2);
    EXPECT_FALSE(winHandler->Sequence().IsPlaying());
    EXPECT_THAT(trace, ElementsAre("win 12"));

    // In portrait with the piles on the right, four jumps of (2, -5.25) each.
    int shown = 0;
    for (int id = 0; id < 104; ++id) {
        const Object& card = shared->RendererOf(id).Owner();
        shown += card.IsActive();
        // Hidden cards are moved too: 4 * 2 = 8 across and 4 * -5.25 = -21 down for each of the
        // 104.
        EXPECT_NEAR(card.Position().x - from[id].x, 8, 1e-3) << id;
        EXPECT_NEAR(card.Position().y - from[id].y, -21, 1e-3) << id;
    }
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, 104) << "a card that had not set off stays hidden";
    EXPECT_GT(pilesOff, 0);

    SignalHub::Fire(TouchBeganSignal());
    RunFrames();
    EXPECT_THAT(trace, ElementsAre("win 12")) << "a later touch is the table's";
}

// The jump is drawn for the design rectangle. A taller world, as at 360x780, stretches it, so that the cards still
// leave by the bottom edge rather than land behind the bar.
TEST_F(WinHandlersTest, TheJumpsGrowWithTheWorldSoThatACardFromTheTopLeavesIt) {
    CameraAutoSize* view = nullptr;
    world.Build([&] {
        Object& camera = Object::Create("Camera");
        view = &camera.Add<CameraAutoSize>(camera.Add<Platform::Camera>());
    });
    std::vector<float> dropPerHeight;
    for (const glm::ivec2 size : {glm::ivec2(540, 960), {360, 780}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        Resize(size.x, size.y);
        RunFrames();
        // The jump points down, hence the minus sign. In the design world four jumps drop 4 * 5.25
        // = 21 against a height of 19.2, and the 1.8 left over is more than the height of a card.
        const float drop = -4 * WinJumpVector(true, LayoutDirection::Left, WorldScale(view)).y;
        EXPECT_GT(drop, view->Height() + 1.5f) << "a card, 1.5 high, from the top edge ends wholly below the world";
        dropPerHeight.push_back(drop / view->Height());
    }
    EXPECT_FLOAT_EQ(dropPerHeight[0], 21 / 19.2f) << "the design world keeps the design jump";
    EXPECT_FLOAT_EQ(dropPerHeight[1], dropPerHeight[0]);
}

TEST_F(WinHandlersTest, TheNewGameButtonCanEndTheAnimationAndWithoutItTheWinEndsWithTheTurn) {
    Win(20);
    RunFrames(3);
    // Completing the sequence from outside ends the game just as a touch does, with one entry in
    // the trace.
    winHandler->Sequence().Complete();
    EXPECT_FALSE(winHandler->Sequence().IsPlaying());
    RunFrames();
    EXPECT_THAT(trace, ElementsAre("win 20"));

    // With the setting off no sequence is left playing, so the second win reaches its end within
    // three frames, without a touch or a call to Complete.
    Record<CommonUserData>().winGameAnimation = false;
    Win(21);
    RunFrames(3);
    EXPECT_THAT(trace, ElementsAre("win 20", "win 21"));
    EXPECT_FALSE(winHandler->Sequence().IsPlaying());
}

TEST(WinAnimationsTest, EachPatternStartsItsPilesInTurn) {
    const auto startsOf = [](const auto& animation) {
        std::vector<float> starts;
        // Sums of steps of 0.85 need not equal the literals below to the last bit, and ElementsAre
        // compares exactly, so the times are rounded to hundredths.
        for (const float start : animation.StartTimes()) starts.push_back(std::round(start * 100) / 100);
        return starts;
    };
    // Eight piles start 0.85 seconds apart after a first second. Pattern 1 goes from the last pile
    // to the first, which sets off at 1 + 7 * 0.85 = 6.95. Pattern 4 goes in pairs from both ends
    // to the middle, and pattern 6 sends every second pile first and the rest 0.85 later.
    EXPECT_THAT(startsOf(CardJumpWinAnimation1()), ElementsAre(6.95f, 6.1f, 5.25f, 4.4f, 3.55f, 2.7f, 1.85f, 1));
    EXPECT_THAT(startsOf(CardJumpWinAnimation4()), ElementsAre(1, 1.85f, 2.7f, 3.55f, 3.55f, 2.7f, 1.85f, 1));
    EXPECT_THAT(startsOf(CardJumpWinAnimation6()), ElementsAre(1.85f, 1, 1.85f, 1, 1.85f, 1, 1.85f, 1));
}

}  // namespace
}  // namespace Solitaire::Spider
