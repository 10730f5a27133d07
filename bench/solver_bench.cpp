/*
 * Measures the solver on a fixed series of seeds, first alone on the calling thread with its heap
 * use, then as a batch across threads. Both draw seeds from the same function and share the step
 * limit, so the single runs cover the first 16 of the batch's 48 seeds.
 */
#include <algorithm>
#include <thread>

#include <benchmark/benchmark.h>

#include "framework/runner.h"
#include "heap_meter.h"
#include "platform/scene/world.h"
#include "scratch_folder.h"
#include "spider/solver/solver_batch.h"

namespace {

using namespace Solitaire::Spider::Solver;

constexpr int kMaxStep = 1'000'000;

// Index 0 gives 40000000, index 3 gives 40000030.
int FourSuitSeed(int index) {
    return 40'000'000 + 10 * index;
}

// One core, a seed per iteration.
void SolveFourSuits(benchmark::State& state) {
    int index = 0;
    double steps = 0, allocations = 0, peakBytes = 0;
    for (auto _ : state) {
        // Made before the solver, so its construction is metered too, and anew for each seed, so
        // the peak is that of the hungriest single solve.
        const Bench::HeapMeter heap;
        SpiderSolver solver(FourSuitSeed(index++), Bench::ScratchFolder(), kMaxStep);
        solver.Run();
        steps += static_cast<double>(solver.step);
        allocations += static_cast<double>(heap.Allocations());
        peakBytes = std::max(peakBytes, static_cast<double>(heap.PeakBytes()));
    }
    state.counters["steps"] = {steps, benchmark::Counter::kIsRate};
    state.counters["allocations/step"] = allocations / steps;
    state.counters["peak bytes"] = peakBytes;
}
BENCHMARK(SolveFourSuits)->Iterations(16)->UseRealTime()->Unit(benchmark::kMillisecond);

// The real batch loop over the same seeds, with so many threads.
void SolveBatch(benchmark::State& state) {
    constexpr int kSeeds = 48;
    Platform::World world;
    GameCore::Runner::InitRunner();

    for (auto _ : state) {
        const SolverBatch batch({.seedCount = kSeeds,
                                 .seedAt = FourSuitSeed,
                                 .maxThreads = static_cast<int>(state.range(0)),
                                 .maxStep = kMaxStep,
                                 .saveFolder = Bench::ScratchFolder()});
        // Frames keep running on this thread while the batch works; the 10 ms sleep also limits
        // how finely its end is noticed.
        while (!batch.CurrentProgress().isComplete) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            world.RunFrame();
        }
    }
    state.counters["seeds"] = {kSeeds, benchmark::Counter::kIsIterationInvariantRate};
}
BENCHMARK(SolveBatch)->ArgName("threads")->Arg(1)->Arg(8)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
