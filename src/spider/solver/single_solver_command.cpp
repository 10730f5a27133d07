/*
 * Solves one seed from the console and logs how the search ended. The search runs inside Execute,
 * which returns once it is over, so the settings and the folder are checked beforehand.
 */
#include "spider/solver/single_solver_command.h"

#include "platform/core/log.h"
#include "spider/solver/save_folder.h"
#include "spider/solver/spider_solver.h"

namespace Solitaire::Spider::Solver {
namespace {

constexpr int kSmallestSeed = 100;  // the sub-folder takes the first three digits

std::string Verdict(SpiderSolver::Outcome outcome) {
    using enum SpiderSolver::Outcome;
    switch (outcome) {
        case Won: return "won";
        case Exhausted: return "has no win: every move has been tried";
        case OutOfSteps: return "reached the step limit";
        case Stopped: break;
    }
    return "was stopped";
}

}  // namespace

void SpiderSingleSolverDebugCommand::ListFields(PocketTerminal::FieldList& fields) {
    fields.Add("seed", seed);
    fields.Add("maxStep", maxStep);
    fields.Add("saveFolder", saveFolder);
}

void SpiderSingleSolverDebugCommand::Execute() {
    const std::string fault = WhyItCannotRun();
    // On a fault the page stays open, so the settings can be corrected and run again.
    info.shouldCloseAfterExecuted = fault.empty();
    if (!fault.empty()) return Log::Error("Solver Single can not run: {}", fault);

    SpiderSolver solver(seed, SaveFolderOf(saveFolder), maxStep);
    const SpiderSolver::Outcome outcome = solver.Run();
    Log::Info("Seed {} {} after {} steps", seed, Verdict(outcome), solver.step.load());
}

// Gives the first fault found. The folder check comes last since it creates the folder and writes
// to it, and the empty name is caught before it because that would resolve to the game's data
// folder itself.
std::string SpiderSingleSolverDebugCommand::WhyItCannotRun() const {
    // 99 is turned down and 100 passes; negative numbers fail here too.
    if (seed < kSmallestSeed) return fmt::format("\"seed\" must have at least three digits, and {} has not", seed);
    if (maxStep < 1) return "\"maxStep\" must be at least 1";
    if (saveFolder.empty()) return "\"saveFolder\" must name the folder for the result";
    return WhyItCannotBeWritten(SaveFolderOf(saveFolder));
}

}  // namespace Solitaire::Spider::Solver
