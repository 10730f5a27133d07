#include <benchmark/benchmark.h>

#include "platform/core/application.h"
#include "platform/core/files.h"
#include "spider/rules/solved_matches_data.h"
#include "spider/table/replay_solution.h"

namespace {

using namespace Solitaire::Spider;

std::vector<SolvedMatchData> ShippedDeals(const char* name) {
    std::vector<SolvedMatchData> deals;
    GameCore::FromJson(Files::Read(Files::Path(ASSETS_FOLDER) / "deals" / (std::string(name) + ".json")), deals);
    return deals;
}

// The replay's check of a stored solution, which every deal passes before it is stored: one deal per iteration, the
// shipped deals of a suit count in turn.
void CheckShippedSolution(benchmark::State& state) {
    const char* names[] = {"1", "2", "4", "tutorial"};
    const std::vector<SolvedMatchData> deals = ShippedDeals(names[state.range(0)]);
    size_t index = 0;
    for (auto _ : state) {
        const SolvedMatchData& deal = deals[index++ % deals.size()];
        benchmark::DoNotOptimize(CheckSolution(deal.seed, deal.solveSteps));
    }
}
BENCHMARK(CheckShippedSolution)->ArgName("file")->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
