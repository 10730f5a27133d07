/*
 * Turns one card over, in either direction, and reports its new face. RevealCardUnder decides
 * whether a departing run calls for that.
 */
#include "spider/rules/reveal_card_command.h"

#include "spider/rules/spider_game_data.h"

namespace Solitaire::Spider {

bool RevealCardCommandExecutor::Execute(const RevealCardCommand& command) {
    Card& card = DataSource().DataAs<SpiderGameData>().CardWithId(command.cardId);
    card.isReveal = !command.IsReverse();
    DataSource().AddEvent(RevealCardEvent(card.id, card.isReveal, command.IsReverse()));
    return true;
}

bool RevealCardUnder(const SubCardCollection& run, IDataSource& hub) {
    if (run.cardIndex == 0) return false;
    const Card& under = run.Tableau().CardAt(run.cardIndex - 1);
    if (!under.isReveal) hub.Enqueue<RevealCardCommand>(under.id);
    // The face is read again after the enqueue, so this answer relies on the command running
    // later, not at once.
    return !under.isReveal;
}

}  // namespace Solitaire::Spider
