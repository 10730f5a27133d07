// A console page that runs the solver over a batch of seeds: a "Config" category with the settings and the Run button,
// and a "Running" category with a line for each solver at work. Once Run is pressed the button stays hidden, and the
// batch lives as long as the page, which its command keeps for the whole run: closing the page or the console leaves
// the batch at work. When the page goes, at the end of the run, the solvers stop at their next step and write nothing.
// Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "devtools/log_console.h"
#include "devtools/view_builder.h"
#include "spider/solver/solver_batch.h"

namespace Solitaire::Spider::Solver {

class SolverBatchPage : public PocketTerminal::UI::ViewBuilder {
public:
    static constexpr int kMaxThreads = 32;  // as many as there are lines

    // "#20000010: 3/8 - 5120" for the seed, its completed runs and its steps; "#20000010: Setting up ......" before
    // its search has begun.
    static std::string LineOf(const SpiderSolver& solver);

protected:
    explicit SolverBatchPage(std::string title) : ViewBuilder(std::move(title)) {}

    // For a page's constructor, once the config has been made.
    void BuildPage(PocketTerminal::Command& config);

    // Empty when the batch may start; otherwise what the log is to say.
    virtual std::string WhyItCannotRun() const = 0;

    // Called only when the config is valid, and free to throw. Nothing when there is nothing to do, which the page
    // has said in the log.
    virtual std::optional<SolverBatch::Plan> MakePlan() = 0;

private:
    void OnPrepareToShow() override;
    void OnRun(PocketTerminal::UI::GenericNodeView& button);
    void ShowRunning(const std::vector<const SpiderSolver*>& running);
    void ShowFree();

    PocketTerminal::Command* _config = nullptr;
    PocketTerminal::UI::CategoryNode* _configNode = nullptr;
    PocketTerminal::UI::CategoryNode* _runningNode = nullptr;
    std::vector<PocketTerminal::UI::Node*> _textSolvers;
    std::optional<SolverBatch> _batch;  // after the nodes, so that it goes first
};

// What a command that opens a page does: it makes the page the first time, keeps it, and shows it.
template <std::derived_from<PocketTerminal::UI::ViewBuilder> Page>
void ShowPage(std::unique_ptr<Page>& page) {
    if (!page) page = std::make_unique<Page>();
    PocketTerminal::LogConsole::PushSubView(*page);
}

}  // namespace Solitaire::Spider::Solver
