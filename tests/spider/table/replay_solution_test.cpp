/*
 * Plays recorded solution texts against the deal of a seed and checks which are accepted, and with
 * what message the others are refused. The fixture deals kSolvedSeed into a rig and reads card ids
 * and columns from it, so the commands under test are built from the real layout. CheckSolution
 * throws on the first step that cannot be played. LoadCheckedSolution and HasReplayableSolution
 * sit on top of it, turn a refusal into an empty or false answer, and put the reason in the error
 * log.
 */
#include "spider/table/replay_solution.h"

#include "spider/rules/solved_matches_data.h"
#include "spider/spider_rig.h"
#include "spider/table/replay_fixture.h"
#include "support/sandbox.h"
#include "support/table_services.h"

namespace {

using namespace testing;
using namespace Testing;

struct ReplaySolutionTest : Sandbox {
    ReplaySolutionTest() { deal.NewGame(kSolvedSeed); }

    // Counts down from the top card, which is the last in the pile: in a pile of six, Top(c) reads
    // index 5 and Top(c, 1) index 4. The column must hold more than below cards.
    int Top(int column, int below = 0) const {
        const CardCollection& pile = deal.Game().tableauPiles.at(column);
        return pile[pile.Count() - 1 - below];
    }
    Rank RankOf(int cardId) const { return deal.Game().cardMap.at(cardId).rank; }

    // Two columns whose top cards may, or may not, go one onto the other.
    std::pair<int, int> Columns(bool fits) const {
        for (int from = 0; from < 10; ++from) {
            for (int to = 0; to < 10; ++to) {
                // Only ranks are compared, not suits: a 5 in from and a 6 in to count as fitting.
                // The pair returned is the first in column order, so it is the same on each run.
                const bool isBuilding = static_cast<int>(RankOf(Top(to))) == static_cast<int>(RankOf(Top(from))) + 1;
                if (from != to && isBuilding == fits) return {from, to};
            }
        }
        throw std::logic_error("The deal has no such columns");
    }

    SpiderRig deal;
};

TEST_F(ReplaySolutionTest, TheSolversWinPassesLineForLine) {
    const std::string text = SolutionText(folder / "solver");
    const ReplaySteps steps = CheckSolution(kSolvedSeed, text);
    // One step per line with no newline at the end, so three newlines would mean four steps.
    EXPECT_EQ(steps.size(), std::ranges::count(text, '\n') + 1);
    EXPECT_GT(steps.size(), 50);

    // What the rules would not allow anywhere in it is found, however late it comes.
    EXPECT_THAT([&] { CheckSolution(kSolvedSeed, text + "\nd:14"); },
                ThrowsMessage<std::invalid_argument>(StartsWith(fmt::format("Step {} ", steps.size() + 1))));
}

TEST_F(ReplaySolutionTest, ACommandThatTheDealCannotPlayRejectsTheWholeText) {
    const auto [from, to] = Columns(true);
    const auto [a, b] = Columns(false);
    const int card = Top(from);
    // A blank line still uses up a step number, hence Step 3 in the second case. Cases that give
    // only part of the message are matched by substring. Finished pile 20 is the next to fill in a
    // new deal, so it is refused for the run and 21 for the turn.
    const std::pair<std::string, std::string> faults[] = {
        {"d:13", "Step 1 cannot be played: stock pile 13 is not the next to deal"},
        {"d:14\n\nd:14", "Step 3 cannot be played: stock pile 14 is not the next to deal"},
        {fmt::format("rv:{}", card), fmt::format("card {} is face up already", card)},
        {fmt::format("rv:{}", Top(from, 1)), fmt::format("card {} is not on top of a column", Top(from, 1))},
        {"rv:999", "card 999 is not on top of a column"},
        {fmt::format("mv:{}:{}:{}", card, to, from), fmt::format("the cards are not the top of column {}", to)},
        {fmt::format("mv:{},{}:{}:{}", Top(from, 1), card, from, to), "the cards are no run that may move"},
        {fmt::format("mv:{}:{}:{}", card, from, from), "it moves a run onto its own column"},
        {fmt::format("mv:{}:12:{}", card, to), "it moves from pile 12"},
        {fmt::format("mv:{}:{}:12", card, from), "it moves to pile 12"},
        {fmt::format("mv:{}:{}:28", card, from), "it moves to pile 28"},
        {fmt::format("mv:{}:{}:21", card, from), "it fills finished pile 21 out of turn"},
        {fmt::format("mv:{}:{}:20", card, from), "it puts away a run that is not whole"},
        {fmt::format("mv:{}:{}:{}", Top(a), a, b), fmt::format("the run does not fit on column {}", b)},
        {fmt::format("mv:{}:{}:{}", card, from, to), "Step 1 leaves a card face down on top of a column"},
        {"mv:1,x:2:3", "The solution has \"x\" where a number belongs"},
    };
    for (const auto& [text, fault] : faults) {
        EXPECT_THAT([&] { CheckSolution(kSolvedSeed, text); }, ThrowsMessage<std::invalid_argument>(HasSubstr(fault)))
            << text;
    }

    // Empty text, an unknown command and trailing newlines are accepted. The last text is the move
    // refused above for leaving a card face down, now followed on the same line by the reveal that
    // completes the step.
    const std::string fine[] = {"", "xx:1\n\n", "d:14\nd:13\n",
                                fmt::format("mv:{}:{}:{};rv:{}", card, from, to, Top(from, 1))};
    for (const std::string& text : fine) EXPECT_NO_THROW(CheckSolution(kSolvedSeed, text)) << text;
}

TEST_F(ReplaySolutionTest, TheStoresSolutionIsLoggedAndWithheldWhenItCannotBePlayed) {
    Testing::ProvideRecords(SpiderTypes());
    // After pile 14 the next to deal is 13, so the first text fails at its second step.
    Record<SolvedMatchesData>().Add({{kSolvedSeed, 1, 1, "d:14\nd:12"}, {kSolvedSeed + 1, 1, 1, "d:14"}});

    EXPECT_FALSE(LoadCheckedSolution(kSolvedSeed));
    EXPECT_FALSE(LoadCheckedSolution(kSolvedSeed + 2));
    // Both failures are errors here, the refused text and the seed with no text at all.
    EXPECT_THAT(TakeLog(Log::Level::Error),
                ElementsAre(AllOf(HasSubstr("#10000010"), HasSubstr("Step 2")), HasSubstr("no stored solution")));
    EXPECT_THAT(LoadCheckedSolution(kSolvedSeed + 1), Optional(SizeIs(1)));
}

// The table asks with every redraw and every offer: a stored text is checked once, a changed one again, and a deal
// without one is no error.
TEST_F(ReplaySolutionTest, WhetherADealOffersItsSolutionIsCheckedOnceForEachStoredText) {
    Testing::ProvideRecords(SpiderTypes());
    SolvedMatchesData& store = Record<SolvedMatchesData>();
    store.Add({{kSolvedSeed, 1, 1, "d:14\nd:12"}});
    EXPECT_FALSE(HasReplayableSolution(kSolvedSeed));
    EXPECT_FALSE(HasReplayableSolution(kSolvedSeed));
    EXPECT_FALSE(HasReplayableSolution(kSolvedSeed + 1));
    // Three questions leave one line: the second answer for the same text comes without a new
    // check.
    EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre(HasSubstr("Step 2")));

    // The seed stays the same while its text changes, so a verdict remembered by seed alone would
    // still say false here.
    store.Remove(kSolvedSeed);
    store.Add({{kSolvedSeed, 1, 1, "d:14\nd:13"}});
    EXPECT_TRUE(HasReplayableSolution(kSolvedSeed));
    store.Remove(kSolvedSeed);
    EXPECT_FALSE(HasReplayableSolution(kSolvedSeed));
    EXPECT_THAT(TakeLog(Log::Level::Error), IsEmpty());
}

}  // namespace
