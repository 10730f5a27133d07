/*
 * Checks a dropped run against the table and the list of moves, then either queues the move or
 * reports a failed drag.
 */
#include "freecell/rules/drag_card_action.h"

#include <algorithm>

#include "freecell/rules/move_cards_command.h"

namespace Solitaire::FreeCell {
namespace {

bool IsAllowed(const FreeCellGameData& game, const SubCardCollection& run, int toCollectionId) {
    // The table is asked first, because the run comes with the action and the piles may no longer
    // hold it.
    if (!game.Holds(run) || !game.Pile(toCollectionId).CanAdd(run.collection)) return false;
    // The list names one foundation per ace, so without this line an ace dropped on another empty
    // one would be refused.
    if (run.collection.Count() == 1 && run.collection.First().rank == Rank::Ace) return true;
    return std::ranges::any_of(game.hintScoreDatas, [&](const HintScoreData& move) {
        return move.toCollectionId == toCollectionId && move.subCardCollection.IsEqual(run);
    });
}

}  // namespace

bool DragCardActionExecutor::Execute(const DragCardAction& action) {
    if (!IsAllowed(DataSource().DataAs<FreeCellGameData>(), action.subCardCollection, action.toTableauId)) {
        DataSource().AddEvent(DragCardsFailEvent());
        return false;
    }
    DataSource().Enqueue<MoveCardsCommand>(action.subCardCollection, action.toTableauId);
    return true;
}

}  // namespace Solitaire::FreeCell
