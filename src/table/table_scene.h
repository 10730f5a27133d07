// What the game scenes of both tables give their bundles alike.
#pragma once

#include "cardgame/board/board_builders.h"
#include "table/table_shared_data.h"

namespace Solitaire {

// The card and its highlight, and the board's background.
void UseBoard(TableSharedData& shared, const Board& board);

}  // namespace Solitaire
