// FreeCell ends a game by the shared check: every card is home.
#pragma once

#include "cardgame/pipeline/check_win_game_action.h"

namespace Solitaire::FreeCell {

using Solitaire::CheckWinGameAction;
using Solitaire::CheckWinGameActionExecutor;

}  // namespace Solitaire::FreeCell
