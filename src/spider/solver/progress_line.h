// A batch's progress as one line at the foot of the terminal, rewritten in place. Where standard output is a file or a
// pipe, only the closing line is written.
#pragma once

#include <string>

#include "spider/solver/solver_batch.h"

namespace Solitaire::Spider::Solver {

class ProgressLine {
public:
    ProgressLine();

    void Show(const SolverBatch::Progress& progress);

    // "120 of 300 seeds done, 98 won, 0:01:30 left"
    static std::string Text(const SolverBatch::Progress& progress, double elapsedSeconds);

private:
    bool _isTerminal;
    double _startTime;
    double _nextRedraw = 0;
};

}  // namespace Solitaire::Spider::Solver
