// Runs the solver over many seeds, a few at a time, each on a worker thread. The batch itself is steered from the main
// thread, by a routine. Destroying it stops the workers at their next step, and those write no result.
//
// A seed may come with an earlier result that its new one replaces. That file goes only once the new result has been
// written, and stays if the new one took its very name, or if the seed was stopped or failed.
#pragma once

#include <functional>
#include <list>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/core/callback.h"
#include "platform/core/routine_scheduler.h"
#include "spider/solver/spider_solver.h"

namespace Solitaire::Spider::Solver {

class SolverBatch {
public:
    struct Plan {
        int seedCount = 0;
        std::function<int(int index)> seedAt;
        int maxThreads = 1;
        int maxStep = 0;
        Files::Path saveFolder;
        std::function<Files::Path(int index)> supersededAt;  // empty, or giving an empty path, for nothing to replace
    };

    struct Progress {
        int total = 0;
        int done = 0;
        int won = 0;
        int failed = 0;  // solvers that threw
        bool isComplete = false;
    };

    // Starts at once, on the runner.
    explicit SolverBatch(Plan plan);
    ~SolverBatch();

    Progress CurrentProgress() const;

    // Raised about ten times a second while every thread is busy and seeds are waiting, with the solvers at work.
    Platform::CallbackList<const std::vector<const SpiderSolver*>&> OnAllThreadsBusy;

    // Raised once, when the last seed has been handed out and only the solvers at work are left to wait for.
    Platform::CallbackList<> OnAllSeedsStarted;

private:
    struct Worker {
        Worker(int seed, const Plan& plan, Files::Path superseded)
            : solver(seed, plan.saveFolder, plan.maxStep), superseded(std::move(superseded)) {}

        SpiderSolver solver;
        const Files::Path superseded;
        std::jthread thread;  // last, so that it is joined before the solver goes
    };

    Platform::Routine Loop();
    std::vector<const SpiderSolver*> CollectRunning();
    void StartSolver(int index, int slot);
    void Work(Worker& worker, const std::stop_token& stop);
    void Retire(const SpiderSolver& solver, std::optional<SpiderSolver::Outcome> outcome);

    const Plan _plan;
    Platform::RoutineHandle _loop;

    mutable std::mutex _lock;  // for these two
    std::vector<const SpiderSolver*> _solvers;
    Progress _progress;

    std::list<Worker> _workers;  // the main thread's alone
};

}  // namespace Solitaire::Spider::Solver
