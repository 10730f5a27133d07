/*
 * Decides whether a row may be dealt and then enqueues the deal, its penalty and the search for
 * finished runs. An exhausted stock refuses silently, while an empty column sends an event that
 * names every such column.
 */
#include "spider/rules/deal_card_action.h"

#include "spider/rules/check_finished_tableau_action.h"
#include "spider/rules/deal_cards_command.h"
#include "spider/rules/update_score_command.h"

namespace Solitaire::Spider {

bool DealCardActionExecutor::Execute(const DealCardAction& action) {
    const auto& game = DataSource().DataAs<SpiderGameData>();
    // The last remaining pile goes first: with five left, index 4 is dealt.
    const int dealIndex = game.RemainDealPile() - 1;
    if (dealIndex < 0) return false;

    if (game.HasEmptyTableau() && !action.unrestrictedDeal) {
        std::vector<int> emptyIds;
        for (const CardCollection& column : game.tableauPiles) {
            if (column.IsEmpty()) emptyIds.push_back(column.Id());
        }
        DataSource().AddEvent(DealCardFailedEvent(dealIndex, std::move(emptyIds)));
        return false;
    }

    DataSource().Enqueue<DealCardsCommand>(game.dealPiles[dealIndex].Id());
    DataSource().Enqueue(UpdateScoreCommand::MovePenalty());
    // The deal puts new cards on the whole table, so every column may have just completed a run.
    DataSource().Enqueue<CheckFinishedTableauAction>(std::vector{0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    return true;
}

}  // namespace Solitaire::Spider
