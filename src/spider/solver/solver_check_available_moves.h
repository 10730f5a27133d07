// The solver's move generator. It fills the same list of hints as the one for play, with fewer and more purposeful
// moves: only whole runs, and the deal last. It reports nothing.
#pragma once

#include "spider/rules/check_available_moves_action.h"

namespace Solitaire::Spider::Solver {

class SolverCheckAvailableMovesActionExecutor final : public CheckAvailableMovesActionExecutor {
    bool Execute(const CheckAvailableMovesAction& action) override;

    // Lists every upper part of the column's top run, the whole run first.
    static void FindAndAddAvailableCollection(SpiderGameData& gameData, const CardCollection& tableau);

    // Whether every column is a single run.
    static bool IsAllCompleteRuns(const SpiderGameData& gameData);
};

}  // namespace Solitaire::Spider::Solver
