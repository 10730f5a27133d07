// "Spider/Solver Mass": the console's page for a batch over a range of seeds, every tenth one from "from" to "to", as
// the spider-solver program runs it from a config file.
#pragma once

#include "spider/solver/solver_batch_page.h"
#include "spider/solver/solver_config.h"

namespace Solitaire::Spider::Solver {

class SpiderSolverDebugViewBuilder final : public SolverBatchPage {
public:
    SpiderSolverDebugViewBuilder();

private:
    std::string WhyItCannotRun() const override;
    std::optional<SolverBatch::Plan> MakePlan() override;

    SolverConfig _config;
};

class SpiderSolverDebugCommand final : public PocketTerminal::Command {
public:
    SpiderSolverDebugCommand() { info.shouldCloseAfterExecuted = false; }

    void Execute() override { ShowPage(_viewBuilder); }

private:
    std::unique_ptr<SpiderSolverDebugViewBuilder> _viewBuilder;
};

}  // namespace Solitaire::Spider::Solver
