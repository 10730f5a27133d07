#pragma once

#include "cardgame/pipeline/hint_action.h"
#include "freecell/rules/freecell_game_data.h"

namespace Solitaire::FreeCell {

using Solitaire::HintAction;
using HintActionExecutor = Solitaire::HintActionExecutor<FreeCellGameData>;

}  // namespace Solitaire::FreeCell
