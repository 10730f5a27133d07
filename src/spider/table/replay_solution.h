// The stored solution of a deal, read and proven before the replay shows a card of it. The text comes from the game
// server, so it is played once on a scratch table first: a command that the rules would not allow, or that does not fit
// the cards where they lie, rejects the whole solution, and the player never sees half a replay on a broken board.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "spider/rules/replay_game_step_action.h"

namespace Solitaire::Spider {

using ReplaySteps = std::vector<std::shared_ptr<ReplayGameStepAction>>;

// One request per line of the text, each legal where the steps before it leave the deal. Throws std::invalid_argument,
// saying why, for a text that cannot be read or that the deal cannot play.
ReplaySteps CheckSolution(int seed, std::string_view solveSteps);

// The store's solution of the seed, checked. Nothing when it is missing or fails the check, which is logged.
std::optional<ReplaySteps> LoadCheckedSolution(int seed);

// Whether the store holds a solution of the seed that passes the check: only such a deal offers its solution. Quiet
// when there is none; a failed check is logged. Asked again for the same text, it answers without checking again.
// Main thread only.
bool HasReplayableSolution(int seed);

}  // namespace Solitaire::Spider
