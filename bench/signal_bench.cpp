/*
 * Times signals from firing to delivery and counts the heap allocations made on the way.
 */
#include <benchmark/benchmark.h>

#include "cardgame/signals.h"
#include "heap_meter.h"

namespace {

using namespace Solitaire;

// A frame's worth: four signals, each to one subscriber of every kind, and the late delivery.
void FireAndDeliverSignals(benchmark::State& state) {
    static float sum = 0;
    // The library may call this function several times, so a static binds the subscribers just
    // once; a second binding would double the work.
    static const bool isBound = [] {
        for (const bool immediately : {false, true}) {
            SignalHub::Bind<DragMovedSignal>([](const DragMovedSignal& signal) { sum += signal.pos.x; }, immediately);
            SignalHub::Bind<DragMovedSignal>([](std::span<const DragMovedSignal> all) { sum += all[0].pos.x; },
                                             immediately);
        }
        return true;
    }();
    const auto frame = [] {
        for (int i = 0; i < 4; ++i) SignalHub::Fire(DragMovedSignal{.pos = {1, 2}});
        SignalHub::Dispatch();
    };
    // Run before the meter starts, so that what only a first frame allocates is not counted.
    frame();

    const Bench::HeapMeter heap;
    for (auto _ : state) frame();
    // Read before the counters are filled, as those allocate too.
    const auto allocations = static_cast<double>(heap.Allocations());

    benchmark::DoNotOptimize(isBound);
    benchmark::DoNotOptimize(sum);
    state.counters["allocations"] = allocations;
    state.counters["signals"] = {4, benchmark::Counter::kIsIterationInvariantRate};
}
BENCHMARK(FireAndDeliverSignals);

}  // namespace
