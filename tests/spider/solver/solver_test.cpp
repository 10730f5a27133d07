/*
 * Runs the Spider solver on fixed seeds in a sandbox folder and replays the wins it writes, move
 * by move, on a rig with the full rules. A search leaves its file in a subfolder named after the
 * seed divided by 100,000; TakeResult moves it out, and ExpectLegalWin reads and plays it. The
 * last three tests need no search: they hold the solver's move generator, its shortening of a
 * history and its set of positions against expected results.
 */
#include <set>

#include "cardgame/signals.h"
#include "spider/rules/solution_text.h"
#include "spider/solver/position_set.h"
#include "spider/solver/shorten_solution.h"
#include "spider/solver/solver_check_available_moves.h"
#include "spider/solver/spider_solver.h"
#include "spider/spider_rig.h"
#include "support/sandbox.h"

namespace {

using namespace testing;
using namespace Testing;
using namespace Solitaire::Spider;
using namespace Solitaire::Spider::Solver;
using enum SpiderSolver::Outcome;

struct SolverTest : Sandbox {
    // Plays a result file as a player would, under the full rules. Each move must be allowed, must have the very
    // consequences that the file gives it, and must leave a game that could be saved.
    void ExpectLegalWin(int seed, const Files::Path& file) {
        SCOPED_TRACE(file);
        SpiderRig rig;
        std::vector<UndoStep> solution;
        GameCore::FromJson(Files::Read(file), solution, rig.settings);
        // The name gives the seed, then the length of the stored solution, and last the number of
        // steps that the search took.
        EXPECT_THAT(file.filename().string(), StartsWith(fmt::format("{}_{}_", seed, solution.size())));

        rig.NewGame(seed);
        for (const UndoStep& step : solution) {
            // The first command tells what the player did; the rest of the step must follow from
            // it on the rig. A failed ASSERT leaves only this helper, so the caller still goes on
            // to its next seed.
            if (const auto* move = As<Spider::MoveCardsCommand>(*step.at(0))) {
                ASSERT_TRUE(rig.Pick(move->fromCollectionId, move->cardIds.Count()).isSuccess);
                ASSERT_TRUE(rig.Drag(move->fromCollectionId, move->toCollectionId, move->cardIds.Count()));
            } else {
                ASSERT_TRUE(rig.Deal());
            }
            UndoStep played = rig.Game().EventHistories.back();
            // Scores are left out of the comparison. They are erased from a copy, so the rig's own
            // history stays whole.
            std::erase_if(played, [](const RequestPtr& command) { return As<UpdateScoreCommand>(*command); });
            ASSERT_EQ(GameCore::ToJson(played, rig.settings), GameCore::ToJson(step, rig.settings));
        }
        EXPECT_EQ(rig.Game().GameState, GameState::Ended);
        EXPECT_TRUE(rig.Game().IsSound());
    }

    // Neighbouring seeds share a subfolder: 10000010 and 10000050 both give 100. Moving the file
    // up empties the subfolder, so the next search again leaves exactly one file there. If there
    // is none, at(0) throws and ends the test.
    Files::Path TakeResult(const std::string& subFolder) {
        const std::vector<Files::Path> files = Files::List(folder / subFolder);
        EXPECT_THAT(files, SizeIs(1));
        const Files::Path taken = folder / files.at(0).filename();
        std::filesystem::rename(files.at(0), taken);
        return taken;
    }
};

// The search's signature. Whoever changes one of these numbers has changed how the solver plays.
TEST_F(SolverTest, WinsInExactlyTheKnownNumberOfSteps) {
    const std::pair<int, int> cases[] = {{10000010, 101}, {10000050, 689}, {20000010, 7933},
                                         {20000030, 384}, {40000130, 733}, {40000280, 16696}};
    for (const auto& [seed, steps] : cases) {
        SpiderSolver solver(seed, folder, 1'000'000);
        EXPECT_EQ(solver.Run(), Won);
        EXPECT_EQ(solver.step, steps);
        EXPECT_EQ(solver.completedRuns, 8);

        const Files::Path result = TakeResult(std::to_string(seed / 100'000));
        EXPECT_THAT(result.string(), EndsWith(fmt::format("_{}.json", steps)));
        ExpectLegalWin(seed, result);
    }
}

TEST_F(SolverTest, EverySolutionReplaysLegallyToAWin) {
    int wins = 0;
    for (const int first : {12'300'000, 23'400'000}) {
        for (int seed = first; seed < first + 30; ++seed) {
            const bool isWon = SpiderSolver(seed, folder, 10'000).Run() == Won;
            // A search without a win leaves a file too, which must be taken as well, or the next
            // seed would find two.
            const Files::Path result = TakeResult(std::to_string(seed / 100'000));
            if (isWon) ExpectLegalWin(seed, result);
            wins += isWon;
        }
    }
    // Only wins are replayed, so a solver that never won would otherwise pass. More than half of
    // the 60 seeds must be won.
    EXPECT_GT(wins, 30);
}

TEST_F(SolverTest, ASearchThatDoesNotWinLeavesAnEmptyMarker) {
    SignalHub::Bind<UndoSignal>([](const UndoSignal&) { ADD_FAILURE() << "The solver reached the signal bus"; }, true);
    EXPECT_EQ(SpiderSolver(10000050, folder, 0).Run(), OutOfSteps);
    EXPECT_EQ(SpiderSolver(10000050, folder, 689).Run(), OutOfSteps) << "Its last step wins, but too late";

    // Among nothing but kings, all that can be done is to deal five times and back out again.
    SpiderSolver hopeless(10000060, folder, 100);
    hopeless.Hub().OnGameDataChanged.Add([&](IGameData&) {
        for (Card& card : hopeless.Hub().GameData().cardMap) card.rank = Rank::King;
    });
    EXPECT_EQ(hopeless.Run(), Exhausted);

    // Both seeds fall into 100. A leading _ marks a search that ran out of steps, a leading ~ one
    // that ran out of moves; then come the seed, a solution length of 0 and the steps.
    const Files::Path results = folder / "100";
    EXPECT_THAT(Files::List(results), ElementsAre(results / "_10000050_0_0.json", results / "_10000050_0_689.json",
                                                  results / "~10000060_0_11.json"));
    EXPECT_THAT(Files::List(results), Each(ResultOf(Files::Read, "")));
}

// The order of the moves counts. In the first case 7H 6H goes to the 8 of its own suit before 8S;
// 6H alone would fit on 7C, but that would split the run.
TEST_F(SolverTest, TheGeneratorOffersOnlyPurposefulMoves) {
    const struct {
        std::map<int, std::string> piles;
        Lines moves;
    } cases[] = {
        // Whole runs only, best first, the deal last.
        {{{0, "-2C 7H 6H"}, {1, "8S"}, {2, "8H"}, {3, "7C"}, {10, kStockRow}},
         {"7H 6H>2", "7H 6H>1", "7C>1", "7C>2", "deal"}},
        // No deal with an empty column.
        {{{0, "-2C 7H"}, {1, "8H"}, {2, ""}, {10, kStockRow}}, {"7H>1", "7H>2"}},
        // With nothing face down, the empty column must be filled to get at the stock...
        {{{0, "2C 7H"}, {1, "8H"}, {2, ""}, {10, kStockRow}}, {"7H>2"}},
        // ...if there is one.
        {{{0, "2C 7H"}, {1, "8H"}, {2, ""}}, {"7H>1", "7H>2"}},
        // Ten clean runs are left alone.
        {{{0, "7H"}, {1, "8H"}, {10, kStockRow}}, {"deal"}},
        {{{0, "7H"}, {1, "8H"}}, {}},
    };
    for (const auto& [piles, moves] : cases) {
        SpiderRigWith<SolverCheckAvailableMovesActionExecutor> rig;
        rig.Arrange(AmongKings(piles));
        EXPECT_EQ(rig.Hints(), moves);
    }
}

TEST_F(SolverTest, ShorteningRemovesOnlyAMoveThatWasSimplyTakenBack) {
    const auto history = [](std::string_view text) {
        std::vector<UndoStep> steps;
        for (const auto& step : ParseSolution(text)) steps.emplace_back(step->commands.begin(), step->commands.end());
        return steps;
    };
    // A null second text means that the history must stay as it is. In the first case cards 1 and
    // 2 go from 3 to 7 and back, and the move between touches neither column, so the pair goes; in
    // the fifth, a card lands on column 3 in between, so nothing does.
    const std::pair<const char*, const char*> cases[] = {
        {"mv:1,2:3:7\nmv:9:0:1\nmv:1,2:7:3", "mv:9:0:1"},
        {"mv:1:3:7;rv:5\nmv:1:7:3", nullptr},
        {"mv:1:3:7\nmv:1:7:3;rv:5", nullptr},
        {"mv:1:3:7\nmv:1:7:4", nullptr},
        {"mv:1:3:7\nmv:9:0:3\nmv:1:7:3", nullptr},
        {"mv:1:3:7\nd:14\nmv:1:7:3", nullptr},
    };
    for (const auto& [text, shortened] : cases) {
        std::vector<UndoStep> steps = history(text);
        ShortenSolution(steps);
        const GameCore::JsonSettings& settings = SpiderSolver::serializerSettings();
        EXPECT_EQ(GameCore::ToJson(steps, settings), GameCore::ToJson(history(shortened ? shortened : text), settings));
    }
}

TEST(PositionSetTest, AgreesWithAnOrdinarySetAsItGrows) {
    PositionSet positions;
    std::set<uint32_t> model;
    std::mt19937 random(1);
    for (int i = 0; i < 50'000; ++i) {
        // 50,000 draws from 5,000 values bring both new keys and many repeats. The shift leaves
        // the low 16 bits of each key zero, so keys differ only in their upper half.
        const auto key = static_cast<uint32_t>(random() % 5'000 << 16);
        ASSERT_EQ(positions.Add(key), model.insert(key).second) << key;
    }
    // Makes sure that the draws included key 0, so that the loop has compared it too.
    EXPECT_TRUE(model.contains(0));
}

}  // namespace
