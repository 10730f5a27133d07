/*
 * Lists the classes that Spider's files may name, each beside its name there. Commands carry a
 * second, shorter name as well, and records are entered as kinds of Data. Files hold these names,
 * so they must stay as they are even when a class is renamed in the code.
 */
#include "spider/rules/spider_types.h"

#include "cardgame/pipeline/solitaire_serialization_binder.h"
#include "spider/rules/deal_cards_command.h"
#include "spider/rules/game_history.h"
#include "spider/rules/move_cards_command.h"
#include "spider/rules/reveal_card_command.h"
#include "spider/rules/solved_matches_data.h"
#include "spider/rules/spider_user_data.h"
#include "spider/rules/statistics_data.h"
#include "spider/rules/tutorial_config.h"
#include "spider/rules/update_score_command.h"

namespace Solitaire::Spider {

using GameCore::Data;
using GameCore::Type;

const GameCore::TypeModule& SpiderTypes() {
    // The list is built once, at the first call, so it does not depend on the order in which
    // globals are initialized. The returned reference stays valid while the program runs.
    static const GameCore::TypeModule kTypes{
        CommandType<MoveCardsCommand>("Solitaire.Spider.MoveCardsCommand", "smv"),
        CommandType<DealCardsCommand>("Solitaire.Spider.DealCardsCommand", "sd"),
        CommandType<RevealCardCommand>("Solitaire.Spider.RevealCardCommand", "srv"),
        CommandType<UpdateScoreCommand>("Solitaire.Spider.UpdateScoreCommand", "sus"),
        Type::Of<SpiderUserData, Data>("Solitaire.Spider.SpiderUserData"),
        Type::Of<StatisticsData, Data>("Solitaire.Spider.StatisticsData"),
        Type::Of<GameHistory, Data>("Solitaire.Spider.GameHistory"),
        Type::Of<SolvedMatchesData, Data>("Solitaire.Spider.SolvedMatchesData"),
        Type::Of<TutorialConfig, Data>("Solitaire.Spider.TutorialConfig"),
    };
    return kTypes;
}

}  // namespace Solitaire::Spider
