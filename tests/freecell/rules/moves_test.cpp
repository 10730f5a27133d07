/*
 * Plays FreeCell by requests on small arranged positions and on deal 1, and checks which moves are
 * allowed, listed, hinted and made automatically. Piles go by id: columns are 0 to 7, free cells
 * 10 to 13 and foundations 20 to 23. A pile is written as text with its free card last. Most tests
 * lay out a position with Start, send requests such as a drag, a tap or an auto-move, and then
 * compare the piles or the noted events.
 */
#include "freecell/freecell_rig.h"
#include "freecell/rules/freecell_deal.h"
#include "freecell/rules/freecell_events.h"
#include "freecell/rules/freecell_utils.h"
#include "support/sandbox.h"

namespace {

using namespace testing;
using namespace Testing;
using namespace Solitaire::FreeCell;

// The events that both games share go by the game's own names too.
static_assert(std::is_same_v<Solitaire::FreeCell::NewGameEvent, Solitaire::NewGameEvent> &&
              std::is_same_v<Solitaire::FreeCell::UpdateBoardEvent, Solitaire::UpdateBoardEvent> &&
              std::is_same_v<Solitaire::FreeCell::MoveCardsEvent, Solitaire::MoveCardsEvent> &&
              std::is_same_v<Solitaire::FreeCell::DragCardsFailEvent, Solitaire::DragCardsFailEvent> &&
              std::is_same_v<Solitaire::FreeCell::TapCardFailedEvent, Solitaire::TapCardFailedEvent> &&
              std::is_same_v<Solitaire::FreeCell::TapEvent, Solitaire::TapEvent> &&
              std::is_same_v<Solitaire::FreeCell::TapTarget, Solitaire::TapTarget> &&
              std::is_same_v<Solitaire::FreeCell::CheckShowRateEvent, Solitaire::CheckShowRateEvent>);

struct FreeCellMovesTest : Sandbox, FreeCellRig {
    // Puts a king on every column that the position does not mention, and in as many free cells as it says.
    void Start(std::map<int, std::string> piles, int fullCells = 0) {
        // try_emplace leaves a pile that the test gave alone, even an empty one, so "" is how a
        // test asks for an empty column. Cards may occur twice, as these positions need not be a
        // real deck.
        for (int id = 0; id < 8; ++id) piles.try_emplace(id, "KC");
        // Fills from cell 13 downwards, so with three full cells it is 10 that stays free.
        for (int i = 0; i < fullCells; ++i) piles.try_emplace(13 - i, "KS");
        Arrange(piles);
    }

    Lines MovesOf(const std::string& run) const {
        Lines targets;
        for (const auto& hint : Game().hintEvents) {
            // The whole run has to match, and the targets keep the order of the hint list, which
            // the tests compare.
            if (Text(hint->subCardCollection.collection) == run)
                targets.push_back(std::to_string(hint->toCollectionId));
        }
        return targets;
    }
};

TEST_F(FreeCellMovesTest, DealOne) {
    Note<UpdateTimeEvent>("time");
    Note<NewGameEvent>("new game");
    NewGame(1);
    EXPECT_EQ((Lines{Pile(0), Pile(1), Pile(2), Pile(3), Pile(4), Pile(5), Pile(6), Pile(7)}),
              (Lines{"JD KD 2S 4C 3S 6D 6S", "2D KC KS 5C TD 8S 9C", "9H 9S 9D TS 4S 8D 2H", "JC 5S QD QH TH QS 6H",
                     "5D AD JS 4H 8H 6C", "7H QC AS AC 2C 3D", "7C KH AH 4D JH 8C", "5H 3H 3C 7S 7D TC"}));
    // Shows that the time is announced before the new game.
    EXPECT_THAT(events, ElementsAre("time", "new game"));
}

TEST_F(FreeCellMovesTest, DealOneIsPlayedToAWinWhichDeletesTheSave) {
    Note<WinGameEvent>("win");
    Note<OutOfMovesEvent>("out of moves");
    SaveEveryTurn();
    NewGame(1);

    std::istringstream solution(kSolutionOfDealOne);
    // A move such as "3D>10" splits into the card "3D", its first two characters, and the target
    // 10, from the fourth on.
    for (std::string move; solution >> move;) {
        // Checked before each move, while the game is still going on. The save may be gone only
        // after the last one.
        ASSERT_TRUE(Files::Exists(folder / kFileName));
        const auto& runs = Game().availableSubCardCollections;
        const auto run =
            std::ranges::find_if(runs, [&](auto& r) { return Text(r.collection).starts_with(move.substr(0, 2)); });
        // The end check comes first, as the run is dereferenced right after it.
        ASSERT_TRUE(run != runs.end() && Send<DragCardAction>(*run, std::stoi(move.substr(3)))) << move;
        while (AutoMove()) ASSERT_TRUE(Game().IsSound());
    }
    EXPECT_THAT(events, ElementsAre("win"));
    EXPECT_EQ(Game().GameState, GameState::Ended);
    // 53 moves are listed in the solution and none goes to a foundation, so the 52 auto-moves are
    // one for each card.
    EXPECT_THAT(Game().EventHistories, SizeIs(53 + 52));
    EXPECT_FALSE(Files::Exists(folder / kFileName));
}

TEST(FreeCellDealTest, ARandomDealIsNeverAnUnsolvableOne) {
    // The expected seeds agree with ticks / 10 % 1'000'000 + 1. This clock starts at 11'982, a
    // deal known to have no solution, and moves on by one at each reading, so the tenth reading
    // after the first gives 11'983.
    int64_t ticks = 11'981 * 10;
    EXPECT_EQ(FreeCellDeal::RandomSeed([&] { return ticks++; }), 11'983);
    // Both ends of the range: 1'999'999 leaves 999'999 and gives the seed 1'000'000, and one tick
    // later the count wraps round to 1.
    EXPECT_EQ(FreeCellDeal::RandomSeed([] { return 19'999'999; }), 1'000'000);
    EXPECT_EQ(FreeCellDeal::RandomSeed([] { return 20'000'000; }), 1);
}

TEST_F(FreeCellMovesTest, ARunMayBeAsLongAsTheFreeCellsAndEmptyColumnsAllow) {
    const struct {
        int freeCells, emptyColumns, ontoCard, ontoEmpty;
    } cases[] = {{0, 0, 1, 0}, {4, 0, 5, 0}, {2, 1, 6, 3}, {0, 3, 8, 4}};

    const std::string longRun = "JS TH 9S 8H 7S 6H 5S 4H 3S 2H";
    for (const auto& [freeCells, emptyColumns, ontoCard, ontoEmpty] : cases) {
        for (int count = 1; count < 10; ++count) {
            SCOPED_TRACE(fmt::format("{} cards, {} cells, {} columns", count, freeCells, emptyColumns));
            // Puts on column 1 the card that the moved part fits on. A card takes three
            // characters, so for one card the offset is 24, the 3S that takes the 2H, and for nine
            // it is 0, the JS.
            std::map<int, std::string> piles{{0, longRun}, {1, longRun.substr(27 - 3 * count, 2)}};
            for (int i = 0; i < emptyColumns; ++i) piles[7 - i] = "";
            Start(piles, 4 - freeCells);
            EXPECT_EQ(Drag(0, 1, count), count <= ontoCard);
            // Takes back a drag that went through, so that the next one starts from the full run
            // again. In the cases without an empty column, column 7 holds a king and refuses all
            // counts.
            Undo();
            EXPECT_EQ(Drag(0, 7, count), count <= ontoEmpty);
        }
    }
}

TEST_F(FreeCellMovesTest, OnlyAnAceMayBeDroppedOnAPileThatIsNotListed) {
    Note<DragCardsFailEvent>("refused");
    const struct {
        int from, to;
        bool isAllowed;
    } cases[] = {
        {0, 11, true},   {0, 12, false}, {0, 10, false},  // only the first empty free cell
        {1, 12, true},   {1, 23, true},  {1, 10, false},  // an ace goes wherever it fits
        {0, 20, true},   {0, 21, false}, {2, 20, false},  // foundations go by suit, from the ace
        {10, 11, false}, {10, 3, true},  {0, 0, false},
    };
    for (const auto& [from, to, isAllowed] : cases) {
        // Laid out afresh for each case, so an allowed move does not change the next one.
        Start({{0, "2H"}, {1, "AS"}, {2, "2D"}, {3, "6S"}, {10, "5D"}, {20, "AH"}});
        EXPECT_EQ(Drag(from, to), isAllowed) << from << " to " << to;
        EXPECT_EQ(TakeEvents().empty(), isAllowed);
    }
}

TEST_F(FreeCellMovesTest, AnAceThatHasMovedOnCannotBeDroppedAgain) {
    Start({{0, "AS"}});
    // Picked while the ace was still on its column. The auto-move takes it away, and what is held
    // is then out of date, so the drop is refused although cell 10 is free.
    const SubCardCollection held = Pick(0);
    EXPECT_TRUE(AutoMove());
    EXPECT_FALSE(Send<DragCardAction>(held, 10));
}

TEST_F(FreeCellMovesTest, MovesAreListedBestFirstAndHintsAndTapsFollowTheList) {
    Note<HintCardsEvent>([](const auto& e) { return fmt::format("{} at {}", e.toCollectionId, e.toIndex); });
    Start({{0, "9D AH"}, {1, ""}, {2, "9H 2S"}, {3, ""}, {4, "2C"}, {10, "5D"}, {20, "AD"}});
    // The foundation comes first, then the black twos on columns 2 and 4, then the empty columns
    // and last the first free cell. Foundation 20 is left out because it has the ace of diamonds.
    EXPECT_THAT(MovesOf("AH"), ElementsAre("21", "2", "4", "1", "3", "11"));
    // A card in a free cell is offered no other cell.
    EXPECT_THAT(MovesOf("5D"), ElementsAre("1", "3"));

    Send<HintAction>();
    Send<HintAction>();
    // A second hint goes on to the second entry of the list. The index is the place in the target
    // pile: 0 on the empty foundation, 2 on a column of two cards.
    EXPECT_THAT(events, ElementsAre("21 at 0", "2 at 2"));

    EXPECT_TRUE(Tap(10));
    EXPECT_TRUE(Tap(1));
    EXPECT_EQ(Pile(3), "5D");
    // This tap takes the card back to a cell, although column 1 is empty again by now.
    EXPECT_TRUE(Tap(3));
    EXPECT_EQ(Pile(10), "5D");
}

TEST_F(FreeCellMovesTest, APositionWithoutAMoveIsReported) {
    Note<OutOfMovesEvent>("out of moves");
    Note<GameAssistantEvent>("assistant");
    Note<TapCardFailedEvent>("shake");
    // A king fits only on an empty column and there is none. The first tap puts KD in cell 10, the
    // last one free, and after that no card can move.
    Start({{0, "KH KD"}}, 3);
    Tap(0);
    EXPECT_FALSE(Tap(10));
    EXPECT_FALSE(Send<HintAction>());
    EXPECT_THAT(events, ElementsAre("assistant", "out of moves", "assistant", "shake"));
}

TEST_F(FreeCellMovesTest, AutoMoveTakesOnlyCardsThatNothingCouldStillBePutOn) {
    const struct {
        std::map<int, std::string> piles;
        int movesFrom;
    } cases[] = {
        {{{0, "2H"}, {20, "AH"}}, 0},
        {{{0, "3H"}, {20, "AH 2H"}, {21, "AS 2S"}, {22, "AC"}, {23, "AD 2D"}}, -1},
        {{{0, "3H"}, {20, "AH 2H"}, {21, "AS 2S"}, {22, "AC 2C"}}, 0},
        {{{10, "AS"}, {5, "AH"}}, 5},
        {{{12, "AS"}, {5, "AH 9C"}}, 12},
    };
    for (const auto& [piles, movesFrom] : cases) {
        Start(piles);
        SCOPED_TRACE(Table());
        // Set before each case because an auto-move that finds nothing clears it, while one that
        // moves a card leaves it set.
        Game().canAutoMoveCard = true;
        EXPECT_EQ(AutoMove(), movesFrom >= 0);
        EXPECT_EQ(Game().canAutoMoveCard, movesFrom >= 0);
        EXPECT_TRUE(movesFrom < 0 || Game().Pile(movesFrom).IsEmpty());
    }
}

TEST_F(FreeCellMovesTest, TheLayoutsRunCountComparesSuitsNotColours) {
    Start({{0, "9H 8H 7D 6S"}, {1, ""}});
    // 9H and 8H are one run, and 7D and 6S are one each. Counted by colour, 7D would join the
    // hearts and the result would be 2.
    EXPECT_EQ(FreeCellUtils::GetRunsCount(Game().Pile(0)), 3);
    EXPECT_EQ(FreeCellUtils::GetRunsCount(Game().Pile(1)), 0);
}

}  // namespace
