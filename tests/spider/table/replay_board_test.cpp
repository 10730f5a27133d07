/*
 * Steps a ReplayBoard forwards and backwards through a checked solution, without a controller or
 * any timing. The noting presentation writes what would be shown into lines, and Board() gives the
 * piles as text, so both the events and the resulting state can be compared.
 */
#include "spider/table/replay_fixture.h"
#include "spider/table/replay_solution.h"
#include "support/sandbox.h"

namespace {

using namespace testing;
using namespace Testing;

struct ReplayBoardTest : Sandbox {
    // CheckSolution comes first and can throw, in which case no board is made. The line noted for
    // the deal is dropped, so that tests see their own steps only.
    void Open(const std::string& text) {
        board = std::make_unique<ReplayBoard>(std::make_shared<SpiderGameSharedData>(),
                                              CheckSolution(kSolvedSeed, text), NotingPresentation(lines));
        board->Deal(kSolvedSeed);
        lines.clear();
    }

    std::string Board() const { return Layout(board->Hub().GameData()); }

    std::vector<std::string> TakeLines() { return std::exchange(lines, {}); }

    // Declared before the board, and so destroyed after it, because the board's presentation holds
    // a reference to it.
    std::vector<std::string> lines;
    std::unique_ptr<ReplayBoard> board;
};

TEST_F(ReplayBoardTest, GoingBackOverAStepThatDidNothingTakesNothingBack) {
    // A move that turns a card up, nothing, a deal, and nothing: the text ends with a line feed.
    const std::string text = "mv:50:0:5;rv:40\n\nd:14\n";
    const auto open = [&] { Open(text); };
    ASSERT_NO_THROW(open());
    // A board deals once; a second deal is refused.
    EXPECT_THROW(board->Deal(kSolvedSeed), std::logic_error);

    // boards[n] is the layout after n steps, and so what going back to step n must restore.
    std::vector<std::string> boards{Board()};
    const std::vector<std::vector<std::string>> forward{{"move 1 0>5", "reveal 40"}, {}, {"deal 14"}, {}};
    for (const auto& shown : forward) {
        board->Next();
        EXPECT_EQ(TakeLines(), shown);
        boards.push_back(Board());
    }
    EXPECT_EQ(boards[1], boards[2]);
    EXPECT_EQ(boards[3], boards[4]);

    board->Next();
    EXPECT_EQ(board->PlayedSteps(), 4);
    EXPECT_EQ(Board(), boards[4]) << "Past the last step there is nothing to play";

    // Within a step the commands are taken back last first: the card is turned down before the
    // move returns. The list runs from the last step, so reaching step 3 reads back[0].
    const std::vector<std::vector<std::string>> back{{}, {"undeal 14"}, {}, {"unreveal 40", "unmove 1 5>0"}};
    for (int step = 3; step >= 0; --step) {
        board->Previous();
        EXPECT_EQ(board->PlayedSteps(), step);
        EXPECT_EQ(TakeLines(), back[3 - step]);
        EXPECT_EQ(Board(), boards[step]) << "Back to step " << step;
    }
    board->Previous();
    EXPECT_EQ(Board(), boards[0]) << "Before the first step there is nothing to take back";
    EXPECT_THAT(board->Hub().GameData().EventHistories, IsEmpty());
}

TEST_F(ReplayBoardTest, TheWholeSolutionPlaysToTheWinAndAllTheWayBack) {
    Open(SolutionText(folder / "solver"));
    const std::string dealt = Board();

    while (board->PlayedSteps() < board->StepCount()) board->Next();
    EXPECT_TRUE(board->Hub().GameData().IsWon());
    while (board->PlayedSteps() > 0) board->Previous();
    EXPECT_EQ(Board(), dealt);
    // Going back must also remove the recorded events, not just restore the piles.
    EXPECT_THAT(board->Hub().GameData().EventHistories, IsEmpty());
}

TEST_F(ReplayBoardTest, NothingPlaysBeforeTheDeal) {
    ReplayBoard unopened(std::make_shared<SpiderGameSharedData>(), CheckSolution(kSolvedSeed, "d:14"),
                         NotingPresentation(lines));
    EXPECT_THROW(unopened.Next(), std::logic_error);
    EXPECT_THROW(unopened.Previous(), std::logic_error);
    EXPECT_FALSE(unopened.HasDealt());
    EXPECT_THAT(lines, IsEmpty());
}

}  // namespace
