/*
 * Checks that a stored game could have come from real play. The state and the deck are tested as
 * stored; the piles are then copied to a scratch table, where the moves are taken back one by one
 * until the start is reached.
 */
#include "cardgame/pipeline/saved_game_audit.h"

#include <algorithm>
#include <numeric>

namespace Solitaire::SavedGameAudit {

bool HasFittingState(const CardGameData& game) {
    return game.GameState != GameState::NotInitialized && (game.GameState != GameState::Ended || game.IsWon());
}

bool IsWholeDeck(const CardMap& cardMap, int deckSize) {
    int id = 0;
    for (const Card& card : cardMap) {
        // Ids must count up from 0 in map order; cards 0, 1, 3 fail at the third.
        if (card.id != id++ || card.suit == Suit::None || card.rank < Rank::Ace || card.rank > Rank::King) return false;
    }
    return id == deckSize;
}

bool CopyPile(const CardCollection& stored, CardCollection& laidOut) {
    // The cards are added before the comparison, so after a failure the scratch pile is already
    // filled.
    laidOut.AddRange(stored);
    return stored.Id() == laidOut.Id() && stored.Rule() == laidOut.Rule() && stored.MaxCard() == laidOut.MaxCard();
}

bool HoldsEachCardOnce(const CardGameData& table) {
    std::vector<int> held;
    for (const auto& [id, pile] : table.cardCollectionMap) held.insert(held.end(), pile->begin(), pile->end());
    std::ranges::sort(held);

    std::vector<int> all(table.cardMap.size());
    std::iota(all.begin(), all.end(), 0);
    // A duplicate and a gap both show here: piles holding 0, 1, 1 differ from 0, 1, 2.
    return held == all;
}

bool TakeBackMove(CardGameData& table, const CardIds& cardIds, int fromCollectionId, int toCollectionId) {
    const auto& piles = table.cardCollectionMap;
    if (fromCollectionId == toCollectionId || !piles.contains(fromCollectionId) || !piles.contains(toCollectionId)) {
        return false;
    }

    CardCollection& to = table.Pile(toCollectionId);
    // With 10 cards in the pile and 3 moved, the comparison starts at 7. A negative start must be
    // refused before From uses it.
    const int start = to.Count() - cardIds.Count();
    if (cardIds.IsEmpty() || start < 0 || !std::ranges::equal(to.From(start), cardIds)) return false;

    to.RemoveRange(cardIds);
    table.Pile(fromCollectionId).AddRange(cardIds);
    return true;
}

bool UndoesToTheStart(const std::vector<UndoStep>& histories, const std::function<bool(const IRequest&)>& takeBack,
                      const std::function<bool()>& isPlayable) {
    const auto undoCommand = [&](const RequestPtr& command) { return command && takeBack(*command); };
    const auto undoStep = [&](const UndoStep& step) {
        return std::all_of(step.rbegin(), step.rend(), undoCommand) && isPlayable();
    };
    // The first test covers the table as stored, even with no history; after that the first
    // failure stops the walk.
    return isPlayable() && std::all_of(histories.rbegin(), histories.rend(), undoStep);
}

}  // namespace Solitaire::SavedGameAudit
