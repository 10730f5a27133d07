#pragma once

#include <span>
#include <vector>

#include "cardgame/pipeline/request.h"

namespace Solitaire::Spider::Solver {

// Removes each pair of steps in which a run goes to another column and comes back, with nothing else touching either
// column in between and nothing turned up or completed on the way.
void ShortenSolution(std::vector<UndoStep>& steps);

namespace ArrayExtensions {
int CustomGetHashCode(std::span<const int> array);
}

}  // namespace Solitaire::Spider::Solver
