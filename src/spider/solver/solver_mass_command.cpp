/*
 * Connects the range settings to the batch page: it checks them, then makes a plan whose seeds
 * come from a copy of the range.
 */
#include "spider/solver/solver_mass_command.h"

#include <fmt/core.h>

#include "spider/solver/save_folder.h"

namespace Solitaire::Spider::Solver {

SpiderSolverDebugViewBuilder::SpiderSolverDebugViewBuilder() : SolverBatchPage("Solver Mass") {
    // The base constructor runs before _config exists, so the page is built here.
    BuildPage(_config);
}

std::string SpiderSolverDebugViewBuilder::WhyItCannotRun() const {
    if (std::string fault = _config.WhyItIsInvalid(); !fault.empty()) return fault;
    if (_config.maxThreads > kMaxThreads) return fmt::format("\"maxThreads\" must be at most {}", kMaxThreads);
    // Checked last, once saveFolder is known not to be empty.
    return WhyItCannotBeWritten(SaveFolderOf(_config.saveFolder));
}

std::optional<SolverBatch::Plan> SpiderSolverDebugViewBuilder::MakePlan() {
    // The fields stay open to edits, which are for the next batch.
    auto range = std::make_shared<SolverConfig>();
    // SeedCount and SeedAt read just these two. The copy lives as long as the plan's seedAt, which
    // shares it.
    range->from = _config.from;
    range->to = _config.to;

    return SolverBatch::Plan{
        .seedCount = range->SeedCount(),
        .seedAt = [range](int index) { return range->SeedAt(index); },
        .maxThreads = _config.maxThreads,
        .maxStep = _config.maxStep,
        .saveFolder = SaveFolderOf(_config.saveFolder),
    };
}

}  // namespace Solitaire::Spider::Solver
