// Spider shows its hints by the shared executor, over its own game's moves.
#pragma once

#include "cardgame/pipeline/hint_action.h"
#include "spider/rules/spider_game_data.h"

namespace Solitaire::Spider {

using Solitaire::HintAction;
using HintActionExecutor = Solitaire::HintActionExecutor<SpiderGameData>;

}  // namespace Solitaire::Spider
