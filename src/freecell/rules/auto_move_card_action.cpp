/*
 * Tries the top card of each column, then of each free cell, and queues a move for the first one
 * that is no longer needed and fits a foundation. If there is none, it clears canAutoMoveCard and
 * reports failure.
 */
#include "freecell/rules/auto_move_card_action.h"

#include <algorithm>

#include "freecell/rules/move_cards_command.h"

namespace Solitaire::FreeCell {
namespace {

// Only the two next lower cards of the other colour can be put on a card, and an ace never needs to be.
bool IsSafeToMove(const FreeCellGameData& game, const Card& card) {
    const auto hasNextLower = [&](const CardCollection& pile) {
        // A red five needs both black foundations at four or higher, since 5 - 1 = 4. An empty
        // foundation does not count.
        return !pile.IsEmpty() && pile.Last().IsAlternatingColor(card) &&
               pile.Last().RankValue() >= card.RankValue() - 1;
    };
    return card.rank <= Rank::Two || std::ranges::count_if(game.finishedPiles, hasNextLower) == 2;
}

}  // namespace

bool AutoMoveCardActionExecutor::Execute(const AutoMoveCardAction&) {
    auto& game = DataSource().DataAs<FreeCellGameData>();
    const auto tryMove = [this](const CardCollection& pile) { return TryMoveTopCard(pile); };
    // The search stops at the first success, so one call queues at most one move.
    if (std::ranges::any_of(game.tableauPiles, tryMove) || std::ranges::any_of(game.freeCells, tryMove)) return true;

    game.canAutoMoveCard = false;
    return false;
}

bool AutoMoveCardActionExecutor::TryMoveTopCard(const CardCollection& pile) {
    const auto& game = DataSource().DataAs<FreeCellGameData>();
    // Not being needed is not enough: a two passes here, yet finds no foundation below until its
    // ace is there.
    if (pile.IsEmpty() || !IsSafeToMove(game, pile.Last())) return false;

    for (const FreeCellFinishPile& foundation : game.finishedPiles) {
        if (!foundation.CanAdd(pile.Last())) continue;
        DataSource().Enqueue<MoveCardsCommand>(CardIds{pile.Last().id}, pile.Id(), foundation.Id());
        return true;
    }
    return false;
}

}  // namespace Solitaire::FreeCell
