/*
 * Links the loaded game's piles in place, then raises events for its time and board.
 */
#include "freecell/rules/remap_data_action.h"

#include "freecell/rules/freecell_game_data.h"
#include "platform/core/log.h"

namespace Solitaire::FreeCell {

bool ReMapDataActionExecutor::Execute(const RemapDataAction&) {
    auto& game = DataSource().DataAs<FreeCellGameData>();
    // Linking comes first because the redraw reads cards through the piles.
    game.LinkPiles();

    DataSource().AddEvent(UpdateTimeEvent(game.time));
    DataSource().AddEvent(UpdateBoardEvent());
    Log::Info("Load Game: #{}", game.seed);
    return true;
}

}  // namespace Solitaire::FreeCell
