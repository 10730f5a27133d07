/*
 * Makes a loaded game usable. Its piles are linked to its cards first, and only then do the events
 * report score, time and board.
 */
#include "spider/rules/remap_data_action.h"

#include "platform/core/log.h"
#include "spider/rules/spider_game_data.h"

namespace Solitaire::Spider {

bool ReMapDataActionExecutor::Execute(const RemapDataAction&) {
    auto& game = DataSource().DataAs<SpiderGameData>();
    game.LinkPiles();

    DataSource().AddEvent(UpdateScoreEvent(game.score));
    DataSource().AddEvent(UpdateTimeEvent(game.time));
    DataSource().AddEvent(UpdateBoardEvent());
    Log::Info("Load Game: #{}", game.seed);
    return true;
}

}  // namespace Solitaire::Spider
