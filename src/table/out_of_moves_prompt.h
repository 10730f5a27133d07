// The notice that no move is left. It offers a new deal or taking back the last move; either answer asks the game
// controller through a signal, and then `afterAnswer` runs.
#pragma once

#include "shell/prompts/standard_dialog.h"

namespace Solitaire::Table {

void AskAfterOutOfMoves(StandardDialog& dialog, Callback<> afterAnswer = {});

}  // namespace Solitaire::Table
