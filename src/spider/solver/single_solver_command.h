// "Spider/Solver Single": solves one seed at once, on the main thread, which waits until the seed is decided. The
// result file is the same as a batch's, and the log says how the search went.
#pragma once

#include <string>

#include "devtools/command.h"

namespace Solitaire::Spider::Solver {

class SpiderSingleSolverDebugCommand final : public PocketTerminal::Command {
public:
    void ListFields(PocketTerminal::FieldList& fields) override;

    // A bad field is logged, and leaves the console open.
    void Execute() override;

    int seed = 0;
    int maxStep = 0;
    std::string saveFolder;

private:
    std::string WhyItCannotRun() const;
};

}  // namespace Solitaire::Spider::Solver
