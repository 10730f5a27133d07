// FreeCellGameData::IsSound: whether a stored game of FreeCell can be played on and undone.
#include <algorithm>

#include "cardgame/pipeline/saved_game_audit.h"
#include "freecell/rules/freecell_deal.h"
#include "freecell/rules/move_cards_command.h"

namespace Solitaire::FreeCell {
namespace {

using namespace SavedGameAudit;

// Checking the build rule alone would let a foundation start at any rank, so the ace is checked
// too.
bool IsProperFoundation(const CardCollection& pile) {
    return pile.IsEmpty() || (pile.First().rank == Rank::Ace && pile.IsAllQualified(FreeCellConstant::kFoundationRule));
}

// Columns are not checked for order, because the deal may leave them in any order.
bool IsPlayable(const FreeCellGameData& table) {
    return std::ranges::all_of(table.freeCells, [](const auto& cell) { return cell.Count() <= cell.MaxCard(); }) &&
           std::ranges::all_of(table.finishedPiles, IsProperFoundation);
}

// A history entry that is not a card move cannot be taken back here, so it makes the whole game
// unsound.
bool TakeBack(FreeCellGameData& table, const IRequest& command) {
    const auto* move = As<MoveCardsCommand>(command);
    return move && TakeBackMove(table, move->cardIds, move->fromCollectionId, move->toCollectionId);
}

}  // namespace

bool FreeCellGameData::IsSound() const {
    if (seed < 1 || seed > FreeCellDeal::kLastSeed || !HasFittingState(*this)) return false;
    // The deal puts every card face up, so a hidden one cannot come from a real game.
    if (!IsWholeDeck(cardMap, FreeCellDeal::kTotalCard) || !std::ranges::all_of(cardMap, &Card::isReveal)) return false;

    // Undoing changes the piles, so it is done on a separate table and the stored game stays
    // untouched.
    FreeCellGameData table;
    table.cardMap = cardMap;
    table.LayOutPiles();
    // The order matters: the piles must be copied and their cards counted before the history is
    // unwound. The table is bound by reference, so that each step back works on the table that
    // IsPlayable then sees.
    return CopyPiles(tableauPiles, table.tableauPiles) && CopyPiles(freeCells, table.freeCells) &&
           CopyPiles(finishedPiles, table.finishedPiles) && HoldsEachCardOnce(table) &&
           UndoesToTheStart(EventHistories, std::bind_front(TakeBack, std::ref(table)),
                            [&] { return IsPlayable(table); });
}

}  // namespace Solitaire::FreeCell
