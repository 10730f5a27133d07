/*
 * Checks how Spider rates moves and how hints and taps use those ratings. Boards are written as
 * text, with T for ten and a minus before a face-down card, and the rig sends actions to the game
 * and collects the noted events. Hints and taps both walk through the possible targets from the
 * best score down, so a test repeats the same action and compares the order of the answers. A
 * change of the board starts such a walk again.
 */
#include "spider/spider_rig.h"
#include "support/sandbox.h"

namespace {

using namespace testing;
using namespace Testing;
using namespace Solitaire::Spider;
using SpiderUtils::kNoMove;

struct SpiderHintsTest : Sandbox, SpiderRig {
    // Taps the card wherever it lies, and says where it went.
    int TapCard(int cardId) {
        // Looked up anew on each call, since the tap in between may move the card. The card must
        // lie in a tableau column.
        const auto pileOfCard = [&] {
            return std::ranges::find_if(Game().tableauPiles, [&](auto& pile) { return pile.Contains(cardId); })->Id();
        };
        EXPECT_TRUE(Tap(pileOfCard()));
        return pileOfCard();
    }
};

TEST_F(SpiderHintsTest, ScoresForPlayAndForTheSolver) {
    // The count is taken from the end of the first column. In the table the solver refuses
    // whatever splits a run, even the move that a hint rates 13, and also a move to an empty
    // column that uncovers nothing.
    const struct {
        const char* from;
        int count;
        const char* to;
        int hint, solver;
    } cases[] = {
        {"7H 6H 5H", 3, "9H 8H", 21, 21},          // joins its own suit
        {"7H 6H 5H", 3, "-9H 8H", 8, 8},           // a face-down card is no part of a run
        {"7H", 1, "8S", 1, 1},                     // a whole run never scores below 1
        {"7H 6H", 2, "TS 9S 8S", 1, 1},            // not even when it buries a longer one
        {"7H 6H 5H", 1, "6S", -7, kNoMove},        // splits its run for nothing
        {"6H 5H", 1, "9H 8H 7H 6H", 13, kNoMove},  // splits it to make a longer one
        {"-2C 7H 6H", 2, "", 2, 2},                // onto an empty column, uncovering a card
        {"7H 6H", 2, "", -1, kNoMove},             // the same, uncovering nothing
        {"-2C 7H 6H", 1, "", -1, kNoMove},
        {"7H", 1, "9H", kNoMove, kNoMove},
    };
    for (const auto& [from, count, to, hint, solver] : cases) {
        SCOPED_TRACE(fmt::format("{} of {} on {}", count, from, to));
        Arrange({{0, from}, {1, to}});
        EXPECT_EQ(SpiderUtils::GetScore(Game(), Pick(0, count), Game().Pile(1)), hint);
        EXPECT_EQ(SpiderUtils::GetScoreOptimized(Pick(0, count), Game().Pile(1)), solver);
    }
}

TEST_F(SpiderHintsTest, TheTopRunMayBeAskedForFurtherDown) {
    Arrange({{0, "-9H 8H 7H 6H 2S"}});
    const auto runEndingAt = [&](int pile, int index) {
        return SpiderUtils::GetSubCollectionFromTableau(Game(), pile, index);
    };
    // Index 2 is the 7H, and its run reaches back to the 8H at index 1, because the 9H is face
    // down. An index past the end means the last card.
    EXPECT_EQ(Text(runEndingAt(0, 2).collection), "8H 7H");
    EXPECT_EQ(runEndingAt(0, 2).cardIndex, 1);
    EXPECT_EQ(Text(runEndingAt(0, 99).collection), "2S");
    EXPECT_EQ(Text(runEndingAt(0, 0).collection), "");
    EXPECT_EQ(Text(runEndingAt(1, 99).collection), "");
}

TEST_F(SpiderHintsTest, HintsWalkFromTheBestMoveToTheDealAndRestartAfterAChange) {
    Note<HintCardsEvent>([](const auto& e) { return fmt::format("{} at {}", e.toTableauId, e.toIndex); });
    Note<HintDealCardEvent>([](const auto& e) { return fmt::format("deal {}", e.dealPileIndex); });
    const auto position = AmongKings({{0, "5H"}, {1, "6S"}, {2, "6C"}, {3, "-2C 6H"}, {10, kStockRow}});

    Arrange(position);
    for (int i = 0; i < 6; ++i) Send<HintAction>();
    // The 6H wins by its suit; 6S and 6C score alike and follow in column order. Column 3 holds
    // two cards, so the five would land at index 2. After the deal the walk begins again.
    EXPECT_THAT(TakeEvents(), ElementsAre("3 at 2", "1 at 1", "2 at 1", "deal 0", "3 at 2", "1 at 1"));

    Arrange(position);  // another game at the same version
    Send<HintAction>();
    Drag(0, 1);
    Undo();
    Send<HintAction>();
    EXPECT_THAT(TakeEvents(), ElementsAre("3 at 2", "3 at 2"));
}

TEST_F(SpiderHintsTest, OutOfMovesMeansNoWorthwhileMoveAndNoStock) {
    Note<OutOfMovesEvent>("out of moves");
    Note<GameAssistantEvent>("assistant");

    Arrange(AmongKings({{10, kStockRow}}));
    Send<HintAction>();
    EXPECT_THAT(TakeEvents(), ElementsAre("assistant"));

    // A king moved to the empty column uncovers nothing and scores below 0, so no hint offers it
    // and the game counts as out of moves.
    Arrange(AmongKings({{0, ""}}));
    EXPECT_FALSE(Send<HintAction>());
    EXPECT_THAT(TakeEvents(), ElementsAre("out of moves", "assistant"));
    EXPECT_TRUE(Tap(1)) << "A move that no hint shows can still be tapped";
}

TEST_F(SpiderHintsTest, TapsTourTheTargetsBestFirstAndThenReturnEarliestFirst) {
    Arrange(AmongKings({{0, "6D 5H"}, {1, "6S"}, {2, "6H"}, {3, "6C"}}));
    const int five = Game().Pile(0).Last().id;
    std::vector<int> tour(6);
    std::ranges::generate(tour, [&] { return TapCard(five); });
    // Column 2 has the five's own suit, then come 1 and 3. With no new target left, the card goes
    // back to the places it left, the oldest first: 0, 2, 1. Six moves cost 6 of the 500 points.
    EXPECT_THAT(tour, ElementsAre(2, 1, 3, 0, 2, 1));
    EXPECT_EQ(Game().score, 494);
}

TEST_F(SpiderHintsTest, ATapThatTurnsACardUpStartsTheTourAfresh) {
    Arrange(AmongKings({{0, "-6H 5H"}, {1, "6S"}, {2, "6C"}}));
    const int five = Game().Pile(0).Last().id;
    EXPECT_EQ(TapCard(five), 1);
    // The first tap turned the 6H up, and it now beats the 6C that would have been next.
    EXPECT_EQ(TapCard(five), 0);
}

TEST_F(SpiderHintsTest, ATapFailsLoudlyWithoutATargetAndSilentlyOnALockedOne) {
    Note<TapCardFailedEvent>([](const auto& e) { return Text(e.subCardCollection.collection); });
    Arrange(AmongKings({{0, "5H"}, {1, "6H"}, {2, "6S"}}));
    locks.Lock({1});
    // The 6H is the best target but locked. The tap neither tries the 6S instead nor sends an
    // event.
    EXPECT_FALSE(Tap(0));
    EXPECT_FALSE(Tap(2));
    EXPECT_THAT(events, ElementsAre("6S"));
    EXPECT_THAT(Game().EventHistories, IsEmpty());
}

}  // namespace
