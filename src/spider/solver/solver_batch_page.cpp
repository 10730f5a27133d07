/*
 * Builds the page's nodes, starts one batch from the config and turns the batch's callbacks into
 * lines of text. BuildPage must run first, since the other methods use the config and the nodes it
 * stores. A solver's id picks its line in _textSolvers.
 */
#include "spider/solver/solver_batch_page.h"

#include <fmt/core.h>

#include "platform/core/log.h"

namespace Solitaire::Spider::Solver {

namespace UI = PocketTerminal::UI;
namespace CommandExtension = PocketTerminal::CommandExtension;

constexpr const char* kFreeLine = "---";

std::string SolverBatchPage::LineOf(const SpiderSolver& solver) {
    if (!solver.isRunning) return fmt::format("#{0}: Setting up ......", solver.seed);
    return fmt::format("#{0}: {1}/8 - {2}", solver.seed, solver.completedRuns.load(), solver.step.load());
}

void SolverBatchPage::BuildPage(PocketTerminal::Command& config) {
    _config = &config;
    CommandExtension::CacheVariableInfos(config);
    _configNode = &CreateCategory("Config", "setting");
    AddCommandFields(config, _configNode);
    AddButton("Run", "execute", {this, &SolverBatchPage::OnRun}, "Run_Button", _configNode);

    _runningNode = &CreateCategory("Running", "action");
    for (int slot = 0; slot < kMaxThreads; ++slot) {
        _textSolvers.push_back(&AddResizableText("", "command", _runningNode));
    }
}

void SolverBatchPage::OnPrepareToShow() {
    CommandExtension::LoadSavedValue(*_config);
}

void SolverBatchPage::OnRun(UI::GenericNodeView& button) {
    // _batch is never emptied, so a page runs one batch at most. The early returns below leave it
    // empty and the button in place, for another try.
    if (_batch) return;
    if (const std::string fault = WhyItCannotRun(); !fault.empty()) {
        Log::Error("{} can not run: {}", title, fault);
        return;
    }
    std::optional<SolverBatch::Plan> plan = MakePlan();
    if (!plan) return;

    _batch.emplace(std::move(*plan));
    _batch->OnAllThreadsBusy.Add({this, &SolverBatchPage::ShowRunning});
    _batch->OnAllSeedsStarted.Add({this, &SolverBatchPage::ShowFree});
    button.isVisible = false;
    Rebuild();
}

void SolverBatchPage::ShowRunning(const std::vector<const SpiderSolver*>& running) {
    for (UI::Node* line : _textSolvers) line->name = kFreeLine;
    for (const SpiderSolver* solver : running) {
        // A batch with more than kMaxThreads threads would give ids that have no line.
        if (solver->id < kMaxThreads) _textSolvers.at(solver->id)->name = LineOf(*solver);
    }
    RefreshUI();
}

void SolverBatchPage::ShowFree() {
    for (UI::Node* line : _textSolvers) line->name = kFreeLine;
    RefreshUI();
}

}  // namespace Solitaire::Spider::Solver
