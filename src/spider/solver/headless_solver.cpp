/*
 * Starts a batch from the config on the first frame and reports how it stands. An unusable config
 * leaves no batch behind, and the flag set before reading tells that failure from a start still to
 * come.
 */
#include "spider/solver/headless_solver.h"

#include "platform/core/log.h"

namespace Solitaire::Spider::Solver {

HeadlessSolver::Status HeadlessSolver::CurrentStatus() const {
    if (!_batch) return _hasTriedToStart ? Status::Failed : Status::Running;

    const SolverBatch::Progress progress = _batch->CurrentProgress();
    if (!progress.isComplete) return Status::Running;
    // One failed seed is enough to make the whole batch Failed, but the others finish first.
    return progress.failed > 0 ? Status::Failed : Status::Succeeded;
}

void HeadlessSolver::OnFirstFrame() {
    _hasTriedToStart = true;
    if (!ReadConfig()) return;

    // seedAt reads _config through this, so the component must stay where it is while the batch
    // runs.
    _batch.emplace(SolverBatch::Plan{
        .seedCount = _config.SeedCount(),
        .seedAt = [this](int index) { return _config.SeedAt(index); },
        .maxThreads = _config.maxThreads,
        .maxStep = _config.maxStep,
        .saveFolder = _dataFolder / _config.saveFolder,
    });
}

bool HeadlessSolver::ReadConfig() {
    const Files::Path file = _dataFolder / "config.json";
    if (!Files::Exists(file)) {
        Log::Warning("Can not find config.json");
        return false;
    }

    // A config that throws and one that reads well but can not run both end up as text here, so
    // one line logs either.
    std::string fault;
    try {
        GameCore::FromJson(Files::Read(file), _config);
        fault = _config.WhyItCannotRun();
    } catch (const std::runtime_error& error) {
        fault = error.what();
    }
    if (!fault.empty()) Log::Error("{}: {}", file.string(), fault);
    return fault.empty();
}

}  // namespace Solitaire::Spider::Solver
