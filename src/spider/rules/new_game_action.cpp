/*
 * Builds a whole game aside, from deck to stock, and hands it to the hub only when it is complete.
 * The events for score, time and the new table follow the replacement.
 */
#include "spider/rules/new_game_action.h"

#include "spider/rules/spider_deal.h"

namespace Solitaire::Spider {

bool NewGameActionExecutor::Execute(const NewGameAction& action) {
    const auto game = std::make_shared<SpiderGameData>();
    game->seed = action.seed;
    game->numberOfSuits = action.numberOfSuits;
    game->GameType = action.gameType;
    game->cardMap = SpiderDeal::Deal(action.seed, action.numberOfSuits);

    game->LayOutPiles();
    // 54 cards go round ten columns, so columns 0 to 3 get six cards and the others five.
    for (int id = 0; id < SpiderDeal::kTableauCard; ++id) game->tableauPiles[id % game->tableauPiles.size()].Add(id);
    // This must wait until the columns are full, as only their last cards are turned up.
    for (const CardCollection& column : game->tableauPiles) game->CardWithId(column.Last().id).isReveal = true;
    SpiderDeal::FillStock(*game);
    game->GameState = GameState::Initialized;

    DataSource().ReplaceGameData(game);
    DataSource().AddEvent(UpdateScoreEvent(game->score));
    DataSource().AddEvent(UpdateTimeEvent(game->time));
    DataSource().AddEvent(NewGameEvent());
    return true;
}

}  // namespace Solitaire::Spider
