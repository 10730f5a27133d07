// FreeCell shows its hints by the shared executor, over its own game's moves.
#pragma once

#include "cardgame/pipeline/hint_action.h"
#include "freecell/rules/freecell_game_data.h"

namespace Solitaire::FreeCell {

using Solitaire::HintAction;
using HintActionExecutor = Solitaire::HintActionExecutor<FreeCellGameData>;

}  // namespace Solitaire::FreeCell
