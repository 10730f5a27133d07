/*
 * Plays Spider's moves, deals and undos on written or seeded boards and compares the events they
 * send, in order, with the expected ones. The fixture turns each noted event into a short text, so
 * one list shows moves, turned cards and scores together. Columns are piles 0 to 9, the stock is
 * 10 to 14 and finished runs go to 20 and up. A game starts at 500 points; a move, a deal and an
 * undo cost 1 each, and a finished run earns 100.
 */
#include "spider/rules/load_test_finish_pile_action.h"
#include "spider/rules/log_board_action.h"
#include "spider/rules/solution_text.h"
#include "spider/rules/spider_events.h"
#include "spider/spider_rig.h"
#include "support/sandbox.h"

namespace {

using namespace testing;
using namespace Testing;
using namespace Solitaire::Spider;

// The events that both games share go by the game's own names too.
static_assert(std::is_same_v<Solitaire::Spider::NewGameEvent, Solitaire::NewGameEvent> &&
              std::is_same_v<Solitaire::Spider::UpdateBoardEvent, Solitaire::UpdateBoardEvent> &&
              std::is_same_v<Solitaire::Spider::MoveCardsEvent, Solitaire::MoveCardsEvent> &&
              std::is_same_v<Solitaire::Spider::DragCardsFailEvent, Solitaire::DragCardsFailEvent> &&
              std::is_same_v<Solitaire::Spider::TapCardFailedEvent, Solitaire::TapCardFailedEvent> &&
              std::is_same_v<Solitaire::Spider::TapEvent, Solitaire::TapEvent> &&
              std::is_same_v<Solitaire::Spider::TapTarget, Solitaire::TapTarget> &&
              std::is_same_v<Solitaire::Spider::CheckShowRateEvent, Solitaire::CheckShowRateEvent>);

struct SpiderMovesTest : Sandbox, SpiderRig {
    SpiderMovesTest() {
        // Undo sends the same kinds of events with isReverse set, which shows as "un" before the
        // word.
        const auto sign = [](const auto& event) { return event.isReverse ? "un" : ""; };
        Note<MoveCardsEvent>([=](const auto& e) {
            return fmt::format("{}move {} {}>{}", sign(e), e.cardIds.Count(), e.fromCollectionId, e.toCollectionId);
        });
        Note<RevealCardEvent>([=, this](const auto& e) {
            // Played forward, a card turns face up; undone, it turns face down. The two flags are
            // therefore never equal.
            EXPECT_NE(e.isReveal, e.isReverse);
            return "reveal " + Game().CardWithId(e.cardId).ToString();
        });
        Note<DealCardsEvent>([=](const auto& e) {
            return fmt::format("{}deal {} {}", sign(e), e.pileId, fmt::join(e.cardIds.begin(), e.cardIds.end(), ","));
        });
        Note<DealCardFailedEvent>(
            [](const auto& e) { return fmt::format("no deal {} {}", e.dealIndex, fmt::join(e.emptyTableauIds, ",")); });
        Note<UpdateScoreEvent>([](const auto& e) { return fmt::format("score {}", e.score); });
        Note<DragCardsFailEvent>("refused");
        Note<WinGameEvent>("win");
    }

    void Start(std::map<int, std::string> piles) {
        Arrange(AmongKings(std::move(piles)));
        // Drops what setting up the board has sent, so a test compares only the events of its own
        // actions.
        events.clear();
    }
};

TEST(SpiderSeedTest, TheLastFourSuitSeedIsNotValid) {
    // The first digit is the number of suits, which rules out 3. The seeds of four suits end one
    // short, at 49999998.
    for (const int seed : {10'000'000, 29'999'999, 40'000'000, 49'999'998}) EXPECT_TRUE(SpiderUtils::IsValidSeed(seed));
    for (const int seed : {-10'000'000, 9'999'999, 30'000'000, 39'999'999, 49'999'999, 50'000'000}) {
        EXPECT_FALSE(SpiderUtils::IsValidSeed(seed)) << seed;
    }
}

TEST_F(SpiderMovesTest, ADealUsesTheSuitsOfItsSeedAndTurnsOnlyTheTopCardsUp) {
    Note<UpdateTimeEvent>([](const auto& e) { return fmt::format("time {}", e.time); });
    Note<NewGameEvent>("new game");
    const std::pair<int, std::array<int, 4>> cases[] = {
        {10'000'000, {0, 0, 104, 0}}, {20'000'000, {0, 0, 52, 52}}, {40'000'000, {26, 26, 26, 26}}};

    for (const auto& [seed, expected] : cases) {
        NewGame(seed);
        std::array<int, 4> perSuit{};
        for (const Card& card : Game().cardMap) {
            ++perSuit.at(static_cast<int>(card.suit));
            // The 54 cards go out row by row over ten columns, so 0 to 43 lie face down and 44 to
            // 53 are the tops. Column 3 is one of the four with a sixth card, 53; column 4 ends
            // with 44.
            EXPECT_EQ(card.isReveal, card.id >= 44 && card.id < 54);
        }
        EXPECT_EQ(perSuit, expected);
        EXPECT_THAT(Game().Pile(3), ElementsAre(3, 13, 23, 33, 43, 53));
        EXPECT_THAT(Game().Pile(4), ElementsAre(4, 14, 24, 34, 44));
        EXPECT_THAT(TakeEvents(), ElementsAre("score 500", "time 0", "new game"));
        EXPECT_EQ(Game().GameState, GameState::Initialized);
        // Stays 1 for each of the three deals, so a new game starts the count afresh.
        EXPECT_EQ(Game().Version, 1);
    }
}

TEST_F(SpiderMovesTest, ARunGoesOnTheNextHigherRankOfAnySuitOrOnAnEmptyColumn) {
    Start({{0, "9H 8H"}, {1, "TS"}, {2, "JH"}, {3, ""}});
    // A nine does not fit on a jack, and a card cannot be dropped on its own column. Neither
    // refusal costs a point.
    EXPECT_FALSE(Drag(0, 2, 2));
    EXPECT_FALSE(Drag(0, 0, 1));
    EXPECT_TRUE(Drag(0, 1, 2));
    EXPECT_TRUE(Drag(1, 3));
    EXPECT_THAT(events, ElementsAre("refused", "refused", "move 2 0>1", "score 499", "move 1 1>3", "score 498"));
    EXPECT_EQ(Pile(1), "TS 9H");
}

TEST_F(SpiderMovesTest, ARunThatHasMovedOnOrBelongsToAnEarlierGameIsRefused) {
    const std::map<int, std::string> position{{0, "9H"}, {1, "TS"}, {2, "TH"}};
    Start(position);
    const SubCardCollection held = Pick(0);
    Drag(0, 1);
    // The ten of hearts would take the nine, so the refusal comes from the card having left the
    // place where it was picked up.
    EXPECT_FALSE(Send<DragCardAction>(held, 2));
    EXPECT_FALSE(Send<TapCardAction>(held));

    // The same position again, so by its cards and columns the held run would fit. It is refused
    // because it was picked in the game before.
    Start(position);
    EXPECT_FALSE(Send<DragCardAction>(held, 2));
    EXPECT_FALSE(Send<TapCardAction>(held));
    EXPECT_EQ(Pile(2), "TH");
}

TEST_F(SpiderMovesTest, ADragThatCompletesARunAndItsUndo) {
    Start({{0, "-5S AH"}, {1, "-7C " + kKingToTwo}});
    const std::string before = Table();

    EXPECT_TRUE(Drag(0, 1));
    EXPECT_THAT(TakeEvents(),
                ElementsAre("move 1 0>1", "reveal +5♠", "score 499", "move 13 1>20", "score 599", "reveal +7♣"));
    EXPECT_EQ(Pile(20), kKingToTwo + " AH");

    EXPECT_TRUE(Undo());
    // Undo runs the steps backwards. It takes back the 100 of the run, but not the point that the
    // move cost, and charges one of its own: 599, 499, 498. The board is as before, the score is
    // not.
    EXPECT_THAT(TakeEvents(),
                ElementsAre("reveal -7♣", "score 499", "unmove 13 20>1", "score 498", "reveal -5♠", "unmove 1 1>0"));
    EXPECT_EQ(Table(), before);
}

TEST_F(SpiderMovesTest, ThirteenCardsAreNoRunWithAnotherSuitOrAFaceDownKing) {
    // Both aces may be moved, as the ranks fit. The first column then mixes two suits, and in the
    // second the face-down king is no part of the run.
    Start({{0, "AS"}, {1, kKingToTwo}, {2, "AH"}, {3, "-" + kKingToTwo}});
    EXPECT_TRUE(Drag(0, 1));
    EXPECT_TRUE(Drag(2, 3));
    EXPECT_EQ(Game().TotalFinishedPile(), 0);
}

TEST_F(SpiderMovesTest, TheScoreStopsAtZero) {
    Start({{0, "9H"}, {1, "TS"}});
    Game().score = 1;
    // The move takes the last point, and the undo has none left to take.
    Drag(0, 1);
    Undo();
    EXPECT_EQ(Game().score, 0);
}

TEST_F(SpiderMovesTest, TheStockDealsItsLastPileFirstAndUndoRestoresIt) {
    NewGame(20'000'000);
    const std::string before = Table();
    events.clear();

    EXPECT_TRUE(Deal());
    EXPECT_EQ(Game().Pile(0).Last().id, 54);
    EXPECT_TRUE(Game().Pile(9).Last().isReveal);
    Undo();
    // The 50 stock cards, 54 to 103, are spread one at a time over five piles, so the last pile
    // holds every fifth card from 54 on.
    EXPECT_THAT(TakeEvents(), ElementsAre("deal 14 54,59,64,69,74,79,84,89,94,99", "score 499", "score 498",
                                          "undeal 14 54,59,64,69,74,79,84,89,94,99"));
    EXPECT_EQ(Table(), before);

    // The undo has put the first row back, so five deals are needed to empty the stock. After that
    // even an unrestricted deal fails, and without an event.
    for (int row = 0; row < 5; ++row) EXPECT_TRUE(Deal());
    events.clear();
    EXPECT_FALSE(Deal(true));
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(SpiderMovesTest, EmptyColumnsStopADealUnlessItIsUnrestricted) {
    Start({{2, ""}, {7, ""}, {10, kStockRow}, {11, kStockRow}});
    EXPECT_FALSE(Deal());
    // Pile 11 is the last of two, hence index 1. The event also names the empty columns that stand
    // in the way.
    EXPECT_THAT(events, ElementsAre("no deal 1 2,7"));
    EXPECT_TRUE(Deal(true));
    EXPECT_EQ(Pile(7), "8C");
}

TEST_F(SpiderMovesTest, OneDealCanCompleteTheLastTwoRunsAndWin) {
    std::map<int, std::string> piles{{0, kKingToTwo}, {2, kKingToTwo}, {10, kStockRow}};
    // Six of the eight runs are already finished. The deal lays an ace on columns 0 and 2 and
    // completes the other two.
    for (int id = 20; id < 26; ++id) piles[id] = kKingToTwo + " AH";
    Start(piles);
    // Noted although it must not come: the board is left without stock, but a won game is not out
    // of moves.
    Note<OutOfMovesEvent>("out of moves");

    Deal();
    EXPECT_THAT(events, ElementsAre(StartsWith("deal 10"), "score 499", "move 13 0>26", "score 599", "move 13 2>27",
                                    "score 699", "win"));
    EXPECT_EQ(Game().GameState, GameState::Ended);
}

TEST_F(SpiderMovesTest, TheTestPositionIsTwoMovesFromTwoRunsAndTheLoggerShowsIt) {
    Register<LoadTestFinishPileActionExecutor, LogBoardActionExecutor>();
    // Queued before the position is loaded, yet nothing is logged until the drag below ends a
    // turn.
    hub.EnqueueEndTurn(std::make_shared<LogBoardAction>());
    Send<LoadTestFinishPileAction>();
    EXPECT_THAT(TakeWarnings(), IsEmpty());

    EXPECT_TRUE(Drag(1, 0));
    const std::string empty = "--- --- --- --- --- --- \n";
    EXPECT_THAT(TakeWarnings(),
                ElementsAre(AllOf(StartsWith("#0 - 0 - Data version: 0\nTableau pile:\n--- --- +K♦ +A♦ " + empty),
                                  HasSubstr("--- --- +2♦ --- " + empty + "\nDeal pile:\n-A♦  -3♠  -4♦  -5♠  "),
                                  EndsWith("-Q♦  \n"))));
    EXPECT_TRUE(Drag(3, 2));
    EXPECT_EQ(Game().TotalFinishedPile(), 2);
}

TEST_F(SpiderMovesTest, ASolutionsStepsReplayAndUndoOneTurnEach) {
    Register<ReplayGameStepActionExecutor>();
    NewGame(10'000'000);
    events.clear();

    // A line is a turn and semicolons part its steps. The unknown xx is skipped, so three steps
    // remain in turns of one and two. The deal puts 59 on 51 in column 1; moving both away leaves
    // 41 to be turned up.
    const auto steps = ParseSolution("d:14\nmv:51,59:1:7;xx:1;rv:41\n");
    ASSERT_THAT(steps, SizeIs(3));
    for (const auto& step : steps) hub.Process(step);
    EXPECT_THAT(events, ElementsAre(StartsWith("deal 14"), "move 2 1>7", StartsWith("reveal +")));
    EXPECT_THAT(Game().EventHistories, ElementsAre(SizeIs(1), SizeIs(2)));

    // A known step with a missing, broken or too large number is an error, unlike an unknown step.
    for (const char* text : {"d", "d:x", "rv:1.5", "rv:99999999999", "mv:1,:2:3", "mv:1:2"}) {
        EXPECT_THROW(ParseSolution(text), std::invalid_argument) << text;
    }
}

}  // namespace
