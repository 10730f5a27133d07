/*
 * Checks a dropped run against the table and hands a legal one to PlayRun, which enqueues the move
 * and its consequences. A refused drop sends an event and enqueues nothing.
 */
#include "spider/rules/drag_card_action.h"

#include "spider/rules/check_finished_tableau_action.h"
#include "spider/rules/move_cards_command.h"
#include "spider/rules/reveal_card_command.h"
#include "spider/rules/update_score_command.h"

namespace Solitaire::Spider {

bool DragCardActionExecutor::Execute(const DragCardAction& action) {
    const auto& game = DataSource().DataAs<SpiderGameData>();
    const CardCollection& target = game.Pile(action.toTableauId);
    // The run comes with the request, so it must first match what the game holds; only then is the
    // target asked.
    if (!game.Holds(action.subCardCollection) || !target.CanAdd(action.subCardCollection.collection)) {
        DataSource().AddEvent(DragCardsFailEvent());
        return false;
    }
    PlayRun(action.subCardCollection, target.Id(), DataSource());
    return true;
}

bool PlayRun(const SubCardCollection& run, int toTableauId, IDataSource& hub) {
    hub.Enqueue<MoveCardsCommand>(run, toTableauId);
    const bool reveals = RevealCardUnder(run, hub);
    hub.Enqueue(UpdateScoreCommand::MovePenalty());
    // Only the target gains cards, so it is the only column where a run can have been completed.
    hub.Enqueue<CheckFinishedTableauAction>(std::vector{toTableauId});
    return reveals;
}

}  // namespace Solitaire::Spider
