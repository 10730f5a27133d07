/*
 * Looks for a complete run at the end of each given column and enqueues its move, its bonus and
 * the reveal of the card beneath. The table itself does not change here, only once the commands
 * run.
 */
#include "spider/rules/check_finished_tableau_action.h"

#include "spider/rules/check_win_game_action.h"
#include "spider/rules/move_cards_command.h"
#include "spider/rules/reveal_card_command.h"
#include "spider/rules/spider_utils.h"
#include "spider/rules/update_score_command.h"

namespace Solitaire::Spider {

bool CheckFinishedTableauActionExecutor::Execute(const CheckFinishedTableauAction& action) {
    const auto& game = DataSource().DataAs<SpiderGameData>();

    // The finished piles do not fill until the moves run, so the runs found here are counted on top.
    int found = 0;
    for (const int id : action.tableauIds) {
        // A column with fewer cards than a suit cannot hold a full run, which saves the search.
        if (game.Pile(id).Count() < kCardsPerSuit) continue;
        const SubCardCollection run = SpiderUtils::GetSubCollectionFromTableau(game, id);
        if (run.collection.Count() != kCardsPerSuit) continue;

        // With two piles already finished and two runs found now, the runs go to the start id plus
        // 2 and plus 3.
        const int finishedId = SpiderConstant::kFinishedPileStartId + game.TotalFinishedPile() + found++;
        DataSource().Enqueue<MoveCardsCommand>(run, finishedId);
        DataSource().Enqueue(UpdateScoreCommand::CompletedRunBonus());
        RevealCardUnder(run, DataSource());
    }

    // One check is enough for all the runs, and it goes last so that it sees their piles filled.
    if (found > 0) DataSource().Enqueue<CheckWinGameAction>();
    return true;
}

}  // namespace Solitaire::Spider
