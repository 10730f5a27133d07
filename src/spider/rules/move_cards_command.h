// Spider moves cards by the shared command; the card left behind is turned up by a command of its own.
#pragma once

#include "cardgame/pipeline/move_cards_command.h"
#include "spider/rules/spider_game_data.h"

namespace Solitaire::Spider {

using MoveCardsCommand = Solitaire::MoveCardsCommand<SpiderGameData>;
using MoveCardsCommandExecutor = Solitaire::MoveCardsCommandExecutor<SpiderGameData>;

}  // namespace Solitaire::Spider
