#include "spider/table/spider_game.h"

#include <random>

#include <nlohmann/json.hpp>

#include "cardgame/ui/common_user_data.h"
#include "persistence/serialization_binder.h"
#include "shell/boot/pending_dynamic_links.h"
#include "spider/rules/deal_cards_command.h"
#include "spider/rules/game_history.h"
#include "spider/rules/move_cards_command.h"
#include "spider/rules/solution_text.h"
#include "spider/rules/solved_matches_data.h"
#include "spider/rules/spider_user_data.h"
#include "spider/rules/statistics_data.h"
#include "spider/table/replay_game_controller.h"
#include "spider/table/spider_boot_jobs.h"
#include "spider/table/spider_dialogs.h"
#include "spider/table/spider_ui_controller.h"

namespace Solitaire::Spider {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A table that has been through the first start: one suit, winnable deals, no tutorial deal left.
class SpiderGameTest : public SpiderGame {
public:
    void StartPlaying(int numberOfSuits = 1) {
        Start();
        ChooseDifficulty(numberOfSuits);
        Settle();
    }

    void ChooseDifficulty(int numberOfSuits) {
        Tap(numberOfSuits == 1 ? "1 Suit" : fmt::format("{} Suits", numberOfSuits));
        Tap("select_difficulty_play");
        RunUntil([&] { return Data().GameState != GameState::NotInitialized; });
    }

    SpiderUserData& User() const { return Record<SpiderUserData>(); }
};

TEST_F(SpiderGameTest, AFirstStartAsksForTheDifficultyBeforeItDeals) {
    Start();
    EXPECT_TRUE(IsShown("select_difficulty_play"));
    EXPECT_EQ(Data().GameState, GameState::NotInitialized);

    // The table takes nothing until the answer.
    Tap(glm::vec2(Screen::Size()) / 2.f);
    Game().OnHintClicked();
    Game().OnUndoClicked();
    RunSeconds(2);
    EXPECT_EQ(Data().time, 0);

    int answers = 0;
    SignalHub::Bind<SelectDifficultySignal>({&Game(), [&](const SelectDifficultySignal& signal) {
                                                 ++answers;
                                                 EXPECT_EQ(signal.numberOfSuits, 2);
                                             }});
    ChooseDifficulty(2);
    RunFrames(2);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(User().numberOfSuit, 2);
    EXPECT_EQ(Data().numberOfSuits, 2);
    EXPECT_EQ(Data().GameType, GameType::Tutorial);
    EXPECT_EQ(User().tutorialStep, 1);

    Settle();
    EXPECT_THAT(PictureVersusGame(), IsEmpty());
    EXPECT_EQ(Data().GameState, GameState::Initialized);
}

TEST_F(SpiderGameTest, ADealtGameStartsWithThePlayersFirstRequest) {
    StartPlaying();
    RunSeconds(3);
    EXPECT_EQ(Data().time, 0);

    Game().OnHintClicked();
    RunFrames();
    EXPECT_EQ(Data().GameState, GameState::Playing);
    EXPECT_EQ(Data().time, 0);  // a second counts once it has been played
    RunSeconds(2.05);
    EXPECT_EQ(Data().time, 2);
}

TEST_F(SpiderGameTest, NewGamesTakeQueuedThenTutorialThenStoredSeeds) {
    StartPlaying();
    const std::vector<int> tutorial = Record<TutorialConfig>().GetSeeds(1);
    ASSERT_GE(tutorial.size(), 3u);
    EXPECT_EQ(Data().seed, tutorial[0]);

    User().queueMatches = {10'000'777, 20'000'123};
    Game().NewGame(-1);
    EXPECT_EQ(Data().seed, 10'000'777);
    EXPECT_EQ(Data().GameType, GameType::Custom);
    EXPECT_THAT(User().queueMatches, ElementsAre(20'000'123));
    Game().NewGame(-1);
    EXPECT_EQ(Data().seed, 20'000'123);

    Game().NewGame(-1);
    EXPECT_EQ(Data().seed, tutorial[1]);
    EXPECT_EQ(Data().GameType, GameType::Tutorial);
    Game().NewGame(-1);
    Game().NewGame(-1);

    // The tutorial is over: a winnable deal from the store, and without one the clock's.
    const SolvedMatchesData& store = Record<SolvedMatchesData>();
    Game().NewGame(-1);
    EXPECT_EQ(Data().GameType, GameType::RandomWinnable);
    EXPECT_TRUE(store.Has(Data().seed));

    User().enableWinnableDeal = false;
    Game().NewGame(-1);
    EXPECT_EQ(Data().GameType, GameType::Random);
    EXPECT_EQ(SpiderUtils::GetNumberOfSuits(Data().seed), 1);

    Game().NewGame(40'000'001);
    EXPECT_EQ(Data().seed, 40'000'001);
    EXPECT_EQ(Data().GameType, GameType::Custom);
    Settle();
    EXPECT_THAT(PictureVersusGame(), IsEmpty());
}

// A link's seed is checked as it is queued, but a record from disk may queue anything: what names no deal is dropped as
// the record is read, and the game dealt is one whose save the next start takes back.
TEST_F(SpiderGameTest, QueuedSeedsThatNameNoDealAreDroppedAsTheRecordIsRead) {
    Files::Write(folder / "DefaultProfile" / GameCore::SerializationBinder().BindToName(typeid(SpiderUserData)),
                 R"({"$type":"Solitaire.Spider.SpiderUserData","numberOfSuit":2,"tutorialStep":9,)"
                 R"("queueMatches":[30000000,-7,20000123,49999999],"Version":3})");
    Start();
    const auto dropped = [](int index, int seed) {
        return testing::AllOf(testing::HasSubstr(fmt::format("\"queueMatches[{}]\"", index)),
                              testing::HasSubstr(fmt::format("deal's seed, not {}", seed)));
    };
    EXPECT_THAT(TakeWarnings(),
                testing::IsSupersetOf({dropped(0, 30'000'000), dropped(1, -7), dropped(3, 49'999'999)}));
    EXPECT_EQ(Data().seed, 20'000'123);
    EXPECT_EQ(Data().GameType, GameType::Custom);
    EXPECT_THAT(User().queueMatches, IsEmpty());
    Settle();
    PlayHint();
    const auto played = Piles();

    ReloadTable();
    Settle();
    EXPECT_EQ(Data().seed, 20'000'123);
    EXPECT_EQ(Piles(), played);
}

TEST_F(SpiderGameTest, NewGameAsksOnlyOnceTheGameHasChanged) {
    StartPlaying();
    ExpectNewGameAsksOnlyOnceTheGameHasChanged([this] { PlayHint(); },
                                               [] { return Record<StatisticsData>().oneSuit.gamesLost; });
}

TEST_F(SpiderGameTest, NewGameAfterNoMoreMovesBooksTheLoss) {
    StartPlaying();
    const int seed = Data().seed;
    ExpectNewGameAfterNoMoreMovesBooksTheLoss([this] { PlayHint(); },
                                              [] { return Record<StatisticsData>().oneSuit.gamesLost; });
    EXPECT_EQ(Record<StatisticsData>().oneSuit.gamesPlayed, 1);
    const auto& history = Record<GameHistory>().records;
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].seed, seed);
    EXPECT_FALSE(history[0].isWin);
}

TEST_F(SpiderGameTest, APauseSavesTheClockForTheNextStart) {
    StartPlaying();
    ExpectAPauseKeepsTheClock(SpiderGameController::kSaveFileName);
}

TEST_F(SpiderGameTest, TheClockCountsOnlySecondsThatWerePlayed) {
    StartPlaying();
    ExpectTheClockCountsOnlyPlayedSeconds(SpiderGameController::kSaveFileName);
}

// Beside the question, a deal that the store holds offers its solution, and taking the offer closes both; with ads off
// as shipped the solution comes without a video. Any other deal is only asked about.
TEST_F(SpiderGameTest, TheQuestionOffersTheSolutionOfAStoredDealOnly) {
    StartPlaying();
    const int seed = Data().seed;
    ASSERT_TRUE(Record<SolvedMatchesData>().Has(seed));
    PlayHint();
    Tap("new_game");
    RunSeconds(0.5);
    ASSERT_TRUE(IsShown("view_solution_bottom_watchad"));
    EXPECT_EQ(TextOf("Standard dialog/Text"), "Quitting the game or restarting counts as a loss in statistics.");

    Tap("view_solution_bottom_watchad");
    RunUntil([&] {
        const auto* replay = world.Find<SpiderReplayGameController>();
        return replay && replay->HasDealt();
    });
    EXPECT_FALSE(IsShown("dialog_accept"));
    EXPECT_FALSE(Game().SharedData().uiController->watchAdBottomDialog->IsShow());
    EXPECT_TRUE(Data().unlockSolution);
    EXPECT_EQ(Data().seed, seed);
    world.Find<SpiderReplayGameController>()->OnQuit();
    RunUntil([&] { return world.Find<SpiderReplayGameController>() == nullptr; });

    Game().NewGame(40'000'001);
    ASSERT_FALSE(Record<SolvedMatchesData>().Has(Data().seed));
    Settle();
    PlayHint();
    Tap("new_game");
    RunSeconds(0.5);
    EXPECT_TRUE(IsShown("dialog_accept"));
    EXPECT_FALSE(IsShown("view_solution_bottom_watchad"));
    EXPECT_EQ(TextOf("Standard dialog/Text"),
              "Are you sure you want to quit this game?\nThis custom game will not count toward your statistics.");
    Tap("dialog_cancel");
    RunSeconds(0.5);
    EXPECT_EQ(Data().seed, 40'000'001);
}

// A stored solution damaged on disk is found out before anything offers it: its deal shows no Solution button and its
// question no offer, and it is never drawn as a winnable deal, but leaves the store.
TEST_F(SpiderGameTest, AStoredSolutionThatTheReplayRefusesIsNeverOffered) {
    StartPlaying();
    SolvedMatchesData& store = Record<SolvedMatchesData>();
    const Files::Path solutions = folder / "SharedData/Custom_Solitaire.Spider.SolvedMatchesData";
    const auto damage = [&](int seed) {
        const std::string text = store.GetSolvedMatchData(seed).value().solveSteps;
        Files::Write(solutions / std::to_string(seed), "mv:0:0:1" + text.substr(text.find('\n')));
    };
    const int seed = Data().seed;
    ASSERT_TRUE(IsShown("view_solution"));
    damage(seed);

    ReloadTable();
    Settle();
    EXPECT_EQ(Data().seed, seed);
    EXPECT_FALSE(IsShown("view_solution"));
    PlayHint();
    Tap("new_game");
    RunSeconds(0.5);
    EXPECT_TRUE(IsShown("dialog_accept"));
    EXPECT_FALSE(IsShown("view_solution_bottom_watchad"));
    Tap("dialog_cancel");
    RunSeconds(0.5);

    // The store's last one-suit deal is damaged as well: the tutorial over, the next deal is the clock's. The deals
    // that the first start asked for are in by then.
    RunUntil([&] { return store.GetMatchCount(1) > InitSpiderWinnableDealJob::kMatchThresHold; });
    const auto stored = store.GetSolvedMatchInfo(1);
    ASSERT_GE(stored.size(), 2u);
    for (const auto& match : stored) {
        if (match.seed != stored.back().seed) store.Remove(match.seed);
    }
    damage(stored.back().seed);
    User().tutorialStep = SpiderUserData::kNoTutorial;
    TakeWarnings();
    Game().NewGame(-1);
    EXPECT_EQ(Data().GameType, GameType::Random);
    EXPECT_EQ(store.GetMatchCount(1), 0);
    EXPECT_THAT(TakeWarnings(),
                ElementsAre(fmt::format("Deal #{} leaves the store of winnable deals", stored.back().seed)));
}

TEST_F(SpiderGameTest, ARestartFindsTheGameAndItsUndo) {
    StartPlaying();
    ExpectRestartKeepsTheGameAndItsUndo([this] { return Data().score; });
}

// The lines of animations play side by side, so a move may land after a newer turn or a new deal: the label must not
// go back to its older score.
TEST_F(SpiderGameTest, TheScoreLabelKeepsTheNewestScoreWhateverLandsLast) {
    StartPlaying();
    const HintScoreData hint = Data().hintScoreDatas.front();
    DragCard(hint.subCardCollection.cardId, hint.toCollectionId);
    Game().NewGame(-1);
    Settle();
    EXPECT_EQ(Data().score, 500);
    EXPECT_THAT(PictureVersusGame(), IsEmpty());
}

TEST_F(SpiderGameTest, AStockTouchDealsARowUnlessAColumnIsBusy) {
    StartPlaying();
    const int stock = Data().RemainDealPile();
    TapStock();
    RunFrames(2);
    EXPECT_EQ(Data().RemainDealPile(), stock - 1);
    // While the row flies every column is locked, and the stock takes no touch.
    TapStock();
    RunFrames(2);
    EXPECT_EQ(Data().RemainDealPile(), stock - 1);
    Settle();
    EXPECT_THAT(PictureVersusGame(), IsEmpty());
}

// Fast play of every kind, with the window changing shape in mid-flight: once it all lands, the picture is the game.
TEST_F(SpiderGameTest, ThePictureFollowsTheGameUnderFastInput) {
    StartPlaying(2);
    // Spider's own touch: the stock, when it may deal.
    const int faultyRound = PlayFast(7, 240, [this](std::mt19937&) {
        if (Data().RemainDealPile() > 0 && !Data().HasEmptyTableau()) TapStock();
    });
    EXPECT_EQ(faultyRound, -1) << testing::PrintToString(PictureVersusGame());
}

TEST_F(SpiderGameTest, AStoredSolutionPlayedByTouchWinsAndIsBookedOnDisk) {
    StartPlaying();
    const auto match = Record<SolvedMatchesData>().GetSolvedMatchData(Data().seed);
    ASSERT_TRUE(match) << "the first tutorial deal has its solution stored";
    const int seed = Data().seed;
    const int xp = User().xp;

    // Only what a player does: moves between columns, and the stock. The rest follows from them.
    for (const auto& step : ParseSolution(match->solveSteps)) {
        for (const auto& command : step->commands) {
            if (const auto* move = dynamic_cast<const MoveCardsCommand*>(command.get())) {
                if (!SpiderConstant::IsTableauPile(move->toCollectionId)) continue;
                DragCard(move->cardIds[0], move->toCollectionId);
                Settle();
            } else if (dynamic_cast<const DealCardsCommand*>(command.get())) {
                TapStock();
                Settle();
            }
        }
    }
    EXPECT_EQ(Data().GameState, GameState::Ended);
    Tap(glm::vec2(Screen::Size()) / 2.f);  // cuts the win animation short
    RunUntil([&] { return IsShown("Win dialog/Panel"); });
    Photograph("spider_win_dialog");

    const nlohmann::json statistics = Stored<StatisticsData>("DefaultProfile")["oneSuit"];
    EXPECT_EQ(statistics["gamesPlayed"], 1);
    EXPECT_EQ(statistics["gamesWon"], 1);
    const nlohmann::json history = Stored<GameHistory>("DefaultProfile")["records"];
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0]["s"], seed);
    EXPECT_EQ(history[0]["w"], true);
    EXPECT_GT(User().xp + User().level * 1000, xp + 1000);
    EXPECT_FALSE(Files::Exists(folder / SpiderGameController::kSaveFileName));
    // Nor does a pause bring the won game back.
    world.SetPaused(true);
    EXPECT_FALSE(Files::Exists(folder / SpiderGameController::kSaveFileName));
}

class SpiderLinkTest : public SpiderGameTest {};

TEST_F(SpiderLinkTest, ASharedDealIsQueuedAndToldOfOnce) {
    StartPlaying();
    Locator<PendingDynamicLinks>::Instance()->Add(DynamicLinkFunction::Parse("shareGame?seed=20001234"));
    SignalHub::Fire<DynamicLinkReceivedSignal>();
    RunFrames(2);
    EXPECT_THAT(User().queueMatches, ElementsAre(20'001'234));
    EXPECT_TRUE(IsShown("Toast/Card"));

    for (const char* link : {"shareGame?seed=20001234", "shareGame?seed=30000000", "shareGame?seed=x"}) {
        Locator<PendingDynamicLinks>::Instance()->Add(DynamicLinkFunction::Parse(link));
        SignalHub::Fire<DynamicLinkReceivedSignal>();
        RunFrames(2);
    }
    EXPECT_THAT(User().queueMatches, ElementsAre(20'001'234));
    TakeLog(Log::Level::Info);

    Locator<PendingDynamicLinks>::Instance()->Add(DynamicLinkFunction::Parse("shareGame?level=3"));
    SignalHub::Fire<DynamicLinkReceivedSignal>();
    RunFrames(2);
    EXPECT_THAT(TakeExceptions(), testing::SizeIs(1));
}

}  // namespace
}  // namespace Solitaire::Spider
