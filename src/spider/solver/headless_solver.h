// The solver without a table: at its first frame it reads "config.json" from a folder and starts that batch.
#pragma once

#include <optional>

#include "platform/scene/component.h"
#include "spider/solver/solver_batch.h"
#include "spider/solver/solver_config.h"

namespace Solitaire::Spider::Solver {

class HeadlessSolver final : public Platform::Component {
public:
    enum class Status { Running, Succeeded, Failed };

    // A relative "saveFolder" is taken from this folder too.
    explicit HeadlessSolver(Files::Path dataFolder) : _dataFolder(std::move(dataFolder)) {}

    // Failed when the config was unusable, or once the batch is over and one of its solvers threw. The log says why.
    Status CurrentStatus() const;

    SolverBatch::Progress CurrentProgress() const {
        return _batch ? _batch->CurrentProgress() : SolverBatch::Progress();
    }

private:
    void OnFirstFrame() override;
    bool ReadConfig();

    Files::Path _dataFolder;
    SolverConfig _config;
    std::optional<SolverBatch> _batch;
    bool _hasTriedToStart = false;
};

}  // namespace Solitaire::Spider::Solver
