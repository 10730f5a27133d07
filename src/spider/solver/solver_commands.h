// The solver's pages and command in the developer console: a batch over a range of seeds, a batch that solves again the
// seeds of earlier results that were not won, and one seed solved at once.
#pragma once

#include "framework/type_collector.h"

namespace Solitaire::Spider::Solver {

// The console's list entries of the solver.
const GameCore::TypeModule& SolverCommandTypes();

}  // namespace Solitaire::Spider::Solver
