/*
 * Hands seeds to a limited number of worker threads from a coroutine on the main thread. Each pass
 * of Loop drops finished workers through CollectRunning and fills the free places with
 * StartSolver; Work runs on the worker's own thread and ends in Retire. The two sides meet in
 * _solvers and _progress, under _lock. A solver stays listed in _solvers until Retire takes it
 * out, and its Worker must live at least that long.
 */
#include "spider/solver/solver_batch.h"

#include <algorithm>

#include <fmt/core.h>

#include "framework/runner.h"
#include "platform/core/log.h"

namespace Solitaire::Spider::Solver {
namespace {

using GameCore::Runner;

constexpr double kPauseBetweenPasses = 0.1;

// Takes the lowest id that no running solver holds: with 0, 1 and 3 in use it gives 2. While fewer
// than maxThreads run, the result stays below maxThreads.
int FirstFreeSlot(const std::vector<const SpiderSolver*>& running) {
    int slot = 0;
    while (std::ranges::count(running, slot, &SpiderSolver::id) > 0) ++slot;
    return slot;
}

void LogOnMainThread(std::exception_ptr failure) {
    Runner::CallOnMainThread([failure = std::move(failure)] { Log::Exception(failure); });
}

// Solving a seed again often gives the very same marker, which then is the new result and must stay.
void RemoveSuperseded(const Files::Path& superseded, const Files::Path& result) {
    if (!Files::Exists(result)) {
        throw std::logic_error(fmt::format("Found no {}, and so kept {}", result.string(), superseded.string()));
    }
    std::error_code isNotThere;
    if (!std::filesystem::equivalent(superseded, result, isNotThere)) Files::Delete(superseded);
}

}  // namespace

SolverBatch::SolverBatch(Plan plan) : _plan(std::move(plan)), _progress{.total = _plan.seedCount} {
    if (_plan.maxThreads < 1) throw std::invalid_argument("A batch without threads would never end");
    _loop = Runner::StartCoroutine(Loop());
}

SolverBatch::~SolverBatch() {
    // The routine stops first, so that it starts no more workers. All are asked to stop before
    // _workers, the last member, goes and joins them one by one; _lock and _solvers outlive them
    // for Retire.
    Runner::StopCoroutine(_loop);
    for (Worker& worker : _workers) worker.thread.request_stop();
}

SolverBatch::Progress SolverBatch::CurrentProgress() const {
    const std::scoped_lock lock(_lock);
    return _progress;
}

Platform::Routine SolverBatch::Loop() {
    const auto maxThreads = static_cast<size_t>(_plan.maxThreads);
    for (int next = 0; next < _plan.seedCount;) {
        std::vector<const SpiderSolver*> running = CollectRunning();
        while (running.size() < maxThreads && next < _plan.seedCount) {
            StartSolver(next++, FirstFreeSlot(running));
            running.push_back(&_workers.back().solver);
        }
        if (running.size() == maxThreads) OnAllThreadsBusy(running);
        co_await Platform::WaitForSeconds(kPauseBetweenPasses);
    }

    OnAllSeedsStarted();
    Log::Info("Wait for all workers complete!");
    co_await Platform::WaitUntil([this] { return CollectRunning().empty(); });
    Log::Info("Solver Completed!");

    const std::scoped_lock lock(_lock);
    _progress.isComplete = true;
}

// Lets go of the workers that have retired, and names the others.
std::vector<const SpiderSolver*> SolverBatch::CollectRunning() {
    std::unique_lock lock(_lock);
    const std::vector<const SpiderSolver*> running = _solvers;
    lock.unlock();

    // Destroying a Worker joins its thread, so this happens outside the lock. Only the main thread
    // adds workers, so one missing from the snapshot has retired for good.
    std::erase_if(_workers, [&](const Worker& worker) { return std::ranges::count(running, &worker.solver) == 0; });
    return running;
}

void SolverBatch::StartSolver(int index, int slot) {
    Worker& worker = _workers.emplace_back(_plan.seedAt(index), _plan,
                                           _plan.supersededAt ? _plan.supersededAt(index) : Files::Path());
    worker.solver.id = slot;
    {
        // Listed before its thread starts, or a quick solver could retire first and then stay
        // listed for ever.
        const std::scoped_lock lock(_lock);
        _solvers.push_back(&worker.solver);
    }

    try {
        worker.thread = std::jthread([this, &worker](const std::stop_token& stop) { Work(worker, stop); });
    } catch (const std::system_error&) {
        // The system has no thread to spare.
        LogOnMainThread(std::current_exception());
        // No thread will do it, so the seed is retired here, as failed. The Worker stays until the
        // next CollectRunning, because Loop still takes a pointer to its solver.
        Retire(worker.solver, std::nullopt);
    }
}

void SolverBatch::Work(Worker& worker, const std::stop_token& stop) {
    std::optional<SpiderSolver::Outcome> outcome;
    try {
        const SpiderSolver::Outcome ending = worker.solver.Run(stop);
        if (ending != SpiderSolver::Outcome::Stopped && !worker.superseded.empty()) {
            RemoveSuperseded(worker.superseded, worker.solver.ResultFile());
        }
        // Set last, so that a throw from the search or from RemoveSuperseded leaves it empty and
        // the seed counts as failed.
        outcome = ending;
    } catch (...) {
        LogOnMainThread(std::current_exception());
    }
    Retire(worker.solver, outcome);
}

void SolverBatch::Retire(const SpiderSolver& solver, std::optional<SpiderSolver::Outcome> outcome) {
    const std::scoped_lock lock(_lock);
    std::erase(_solvers, &solver);
    ++_progress.done;
    if (!outcome) ++_progress.failed;
    if (outcome == SpiderSolver::Outcome::Won) ++_progress.won;
}

}  // namespace Solitaire::Spider::Solver
