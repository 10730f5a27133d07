// The text of a stored solution: a step to a line, its commands parted by ";" and their fields by ":".
//
//     d:14                    deal stock pile 14
//     mv:12,13:3:7;rv:9       move cards 12 and 13 from pile 3 to pile 7, and turn card 9 up
//
// A command of any other kind is skipped, and an empty line is a step in which nothing happens.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "spider/rules/replay_game_step_action.h"

namespace Solitaire::Spider {

// Throws std::invalid_argument when a field is missing or is no number. It does not ask whether the steps are legal.
std::vector<std::shared_ptr<ReplayGameStepAction>> ParseSolution(std::string_view solveSteps);

}  // namespace Solitaire::Spider
