/*
 * Builds a complete game from the seed before the hub sees it, then swaps it in and announces it.
 */
#include "freecell/rules/new_game_action.h"

#include "freecell/rules/freecell_deal.h"
#include "freecell/rules/freecell_game_data.h"

namespace Solitaire::FreeCell {

bool NewGameActionExecutor::Execute(const NewGameAction& action) {
    const auto game = std::make_shared<FreeCellGameData>();
    game->seed = action.seed;
    game->GameType = action.gameType;
    game->cardMap = FreeCellDeal::Deal(action.seed);

    game->LayOutPiles();
    // The id modulo 8 picks the column: ids 3 and 11 both go to column 3.
    for (const Card& card : game->cardMap) game->tableauPiles[card.id % game->tableauPiles.size()].Add(card);
    game->GameState = GameState::Initialized;

    // The swap precedes the events, so their handlers find the new game.
    DataSource().ReplaceGameData(game);
    DataSource().AddEvent(UpdateTimeEvent(game->time));
    DataSource().AddEvent(NewGameEvent());
    return true;
}

}  // namespace Solitaire::FreeCell
