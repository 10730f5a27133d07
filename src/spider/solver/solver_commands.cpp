// Scaffolding.
#include "spider/solver/solver_commands.h"

namespace Solitaire::Spider::Solver {

const GameCore::TypeModule& SolverCommandTypes() {
    static const GameCore::TypeModule kTypes{};
    return kTypes;
}

}  // namespace Solitaire::Spider::Solver
