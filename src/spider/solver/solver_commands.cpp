/*
 * Registers the console's solver entries, tying each command type to its type name, menu path and
 * description.
 */
#include "spider/solver/solver_commands.h"

#include "spider/solver/resolver_mass_command.h"
#include "spider/solver/single_solver_command.h"
#include "spider/solver/solver_mass_command.h"

namespace Solitaire::Spider::Solver {

using PocketTerminal::CommandType;

const GameCore::TypeModule& SolverCommandTypes() {
    // A function-local static is built on the first call, whatever order the program's other
    // statics are set up in, and the returned reference stays valid afterwards.
    static const GameCore::TypeModule kTypes{
        CommandType<SpiderSolverDebugCommand>(
            "Solitaire.Spider.Solver.SpiderSolverDebugCommand",
            {.name = "Spider/Solver Mass", .description = "Every tenth seed of a range"}),
        CommandType<SpiderResolverDebugCommand>(
            "Solitaire.Spider.Solver.SpiderResolverDebugCommand",
            {.name = "Spider/Re-Solver Mass", .description = "The seeds of earlier results that were not won"}),
        CommandType<SpiderSingleSolverDebugCommand>(
            "Solitaire.Spider.Solver.SpiderSingleSolverDebugCommand",
            {.name = "Spider/Solver Single", .description = "One seed, at once; the game waits for it"}),
    };
    return kTypes;
}

}  // namespace Solitaire::Spider::Solver
