// The notice that no move is left. It offers a new deal or taking back the last move; either answer asks the game
// controller through a signal, and then `afterAnswer` runs. A new deal gives the game up first, as the new-game
// button's question does, so that the abandon handler books it.
#pragma once

#include "cardgame/pipeline/event_handler.h"
#include "shell/prompts/standard_dialog.h"

namespace Solitaire::Table {

void AskAfterOutOfMoves(StandardDialog& dialog, IEventHandler& asker, Callback<> afterAnswer = {});

}  // namespace Solitaire::Table
