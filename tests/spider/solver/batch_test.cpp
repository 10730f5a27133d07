/*
 * Runs real searches on worker threads, through HeadlessSolver with a config file or through
 * SolverBatch directly, and reads the outcome mostly from the names of the result files. The main
 * thread keeps running frames while the workers search, until the status or a callback says that
 * the test can go on. A last test checks the progress text by itself, without threads.
 */
#include "spider/solver/headless_solver.h"
#include "spider/solver/progress_line.h"
#include "support/sandbox.h"

namespace {

using namespace testing;
using namespace Testing;
using namespace Solitaire::Spider::Solver;
using namespace std::chrono_literals;

// No search wins this deal or gets to its end within any test's patience.
constexpr int kEndlessSeed = 40'000'000;

struct SolverBatchThreadsTest : FrameSandbox {
    // The condition is checked on the main thread between frames, and the short sleep leaves the
    // workers time to get on.
    template <class Condition>
    void RunUntil(Condition isDone) {
        while (!isDone()) {
            std::this_thread::sleep_for(1ms);
            RunFrames();
        }
    }

    const HeadlessSolver& RunHeadless(const std::string& config) {
        // The config has to be on disk before the solver is added, as the solver is given nothing
        // but the folder.
        Files::Write(folder / "config.json", config);
        const HeadlessSolver& solver = Platform::Object::Create("solver").Add<HeadlessSolver>(folder);
        // Waits for failure as well as success, so each test checks for itself which of the two it
        // got.
        RunUntil([&] { return solver.CurrentStatus() != HeadlessSolver::Status::Running; });
        return solver;
    }

    Lines Results(const std::string& subFolder) const {
        Lines names;
        for (const Files::Path& file : Files::List(folder / subFolder)) names.push_back(file.filename());
        return names;
    }
};

TEST_F(SolverBatchThreadsTest, SolvesEveryTenthSeed) {
    // Steps of ten from 10000010 give the seeds ending in 10, 20, 30, 40 and 50; 60 would lie
    // beyond "to", hence five results.
    const auto& solver =
        RunHeadless(R"({"maxThreads":3,"from":10000010,"to":10000055,"maxStep":500,"saveFolder":"out"})");
    EXPECT_EQ(solver.CurrentStatus(), HeadlessSolver::Status::Succeeded);
    EXPECT_THAT(Results("out/100"), AllOf(SizeIs(5), IsSupersetOf({"10000010_101_101.json", "_10000050_0_500.json"})));
    EXPECT_EQ(solver.CurrentProgress().done, 5);
    // The name of a won deal starts with its seed, here with a 1, while an undecided one has a
    // mark in front.
    EXPECT_EQ(solver.CurrentProgress().won,
              std::ranges::count_if(Results("out/100"), [](auto& name) { return name[0] == '1'; }));
    EXPECT_THAT(TakeLog(Log::Level::Info), ElementsAre("Wait for all workers complete!", "Solver Completed!"));
}

TEST_F(SolverBatchThreadsTest, StopsShortOfTheLargestInt) {
    // After 2147483640 the next step of ten would pass the largest int, so the range must end
    // there without wrapping round.
    RunHeadless(R"({"from":2147483630,"to":2147483647,"maxStep":0,"saveFolder":"out"})");
    EXPECT_THAT(Results("out/214"), ElementsAre("_2147483630_0_0.json", "_2147483640_0_0.json"));
}

TEST_F(SolverBatchThreadsTest, ASolverThatThrowsFailsTheBatchAfterTheRestHasRun) {
    // Results go to a folder named after the first three digits of the seed. Of the three seeds
    // here only 10099990 needs out/100, so it alone fails; 10100000 and 10100010 go to out/101.
    Files::Write(folder / "out/100", "a file where a folder belongs");
    const auto mainThread = std::this_thread::get_id();
    const Log::Hook hook([&](Log::Level, std::string_view) { EXPECT_EQ(std::this_thread::get_id(), mainThread); });

    const auto& solver =
        RunHeadless(R"({"maxThreads":1,"from":10099990,"to":10100010,"maxStep":9,"saveFolder":"out"})");
    EXPECT_EQ(solver.CurrentStatus(), HeadlessSolver::Status::Failed);
    EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("out/100")));
    EXPECT_THAT(Results("out/101"), SizeIs(2));
}

TEST_F(SolverBatchThreadsTest, KeepsToItsThreadsReusesSlotsAndStopsWithoutAFalseResult) {
    // With two slots the first seed ends soon and its slot passes to the third, while the second
    // keeps its own. Both are then taken for good, so the fourth seed does not get its turn.
    const std::array seeds{10'000'010, kEndlessSeed, kEndlessSeed + 10, 10'000'050};
    std::map<int, int> seedInSlot;
    bool areAllSearching = false;
    {
        SolverBatch batch({.seedCount = seeds.size(),
                           .seedAt = [&](int index) { return seeds.at(index); },
                           .maxThreads = 2,
                           .maxStep = std::numeric_limits<int>::max(),
                           .saveFolder = folder});
        batch.OnAllThreadsBusy.Add([&](const std::vector<const SpiderSolver*>& running) {
            EXPECT_THAT(running, SizeIs(2));
            // A later seed overwrites an earlier one in the same slot, so the map ends with the
            // last seed of each.
            for (const SpiderSolver* solver : running) seedInSlot[solver->id] = solver->seed;
            areAllSearching = std::ranges::all_of(running, [](const SpiderSolver* solver) {
                return solver->isRunning && solver->step > 1000 && solver->completedRuns < 8;
            });
        });
        // Leaving the block destroys the batch while both searches are still under way.
        RunUntil([&] { return areAllSearching; });
    }
    // Gives a late result the chance to turn up before the folders are checked.
    RunFrames(12);
    EXPECT_THAT(seedInSlot, ElementsAre(Pair(0, kEndlessSeed + 10), Pair(1, kEndlessSeed)));
    EXPECT_THAT(Results("100"), ElementsAre("10000010_101_101.json"));
    EXPECT_THAT(Results("400"), IsEmpty());
}

TEST(ProgressLineTest, EstimatesTheTimeLeftOnceThereIsSomethingToGoBy) {
    EXPECT_EQ(ProgressLine::Text({.total = 300}, 5), "0 of 300 seeds done, 0 won");
    // 1831 seconds for 100 seeds make 18.31 each, so the 200 left need 3662 seconds, or 1:01:02.
    EXPECT_EQ(ProgressLine::Text({.total = 300, .done = 100, .won = 7, .failed = 1}, 1831),
              "100 of 300 seeds done, 7 won, 1 failed, 1:01:02 left");
}

}  // namespace
