// SpiderGameData::IsSound: whether a stored game of Spider can be played on and undone.
#include <algorithm>
#include <utility>

#include "cardgame/pipeline/saved_game_audit.h"
#include "spider/rules/deal_cards_command.h"
#include "spider/rules/move_cards_command.h"
#include "spider/rules/reveal_card_command.h"
#include "spider/rules/spider_deal.h"
#include "spider/rules/spider_utils.h"
#include "spider/rules/update_score_command.h"

namespace Solitaire::Spider {
namespace {

using namespace SavedGameAudit;

// Face-down cards lie under the face-up ones, and never on top.
bool IsProperColumn(const CardCollection& column) {
    // The test looks only at the lower card of each pair, so the top card's own face is checked
    // separately below. Three cards face down under two face up give 3 + 2 = 5, the whole column.
    // With a face-down card between two face-up ones, the sum is 0 + 1 and falls short of 3.
    const int faceUp = CountTopRun(column, [](const Card& lower, const Card&) { return lower.isReveal; });
    return column.IsEmpty() ||
           (column.Last().isReveal && SpiderUtils::GetUnrevealCount(column) + faceUp == column.Count());
}

// So many full piles, and after them only empty ones.
bool AreFilledInOrder(std::span<const CardCollection> piles, int filledCount, int cardsEach) {
    // The callers pass the number of piles that are not empty. If the first so many are all full,
    // the rest must be empty. Stock piles of 10, 0, 10, 0 and 0 cards give a count of 2, and the
    // second pile fails.
    return std::ranges::all_of(piles.first(filledCount), [=](const auto& pile) { return pile.Count() == cardsEach; });
}

bool IsPlayable(const SpiderGameData& table) {
    return std::ranges::all_of(table.tableauPiles, IsProperColumn) &&
           AreFilledInOrder(table.dealPiles, table.RemainDealPile(), SpiderConstant::kTableauPileCount) &&
           AreFilledInOrder(table.finishedPiles, table.TotalFinishedPile(), kCardsPerSuit);
}

bool TakeBackDeal(SpiderGameData& table, int pileId) {
    // Stock is dealt from the last pile down, so undoing refills upwards: with two piles still
    // full, only pile 12 can have been dealt last. With all five full this gives 15, an id that no
    // pile has, and the lookup refuses it. Each column must also have a card to give back.
    const int nextToRefill = SpiderConstant::kDealPileStartId + table.RemainDealPile();
    if (pileId != nextToRefill || !table.cardCollectionMap.contains(pileId) || table.HasEmptyTableau()) return false;
    ReturnRow(table, table.Pile(pileId));
    return true;
}

bool TakeBackReveal(SpiderGameData& table, int cardId) {
    // The exchange turns the card down and returns its former face, so taking back the reveal of a
    // card that is already face down fails.
    return cardId >= 0 && cardId < SpiderDeal::kTotalCard && std::exchange(table.CardWithId(cardId).isReveal, false);
}

bool TakeBack(SpiderGameData& table, const IRequest& command) {
    if (const auto* move = As<MoveCardsCommand>(command)) {
        return SpiderConstant::IsTableauPile(move->fromCollectionId) &&
               !SpiderConstant::IsDealPile(move->toCollectionId) &&
               TakeBackMove(table, move->cardIds, move->fromCollectionId, move->toCollectionId);
    }
    if (const auto* deal = As<DealCardsCommand>(command)) return TakeBackDeal(table, deal->pileId);
    if (const auto* reveal = As<RevealCardCommand>(command)) return TakeBackReveal(table, reveal->cardId);
    // A score change leaves the cards where they are, so there is nothing to take back. A command
    // of any other kind makes the game unsound.
    return As<UpdateScoreCommand>(command) != nullptr;
}

}  // namespace

bool SpiderGameData::IsSound() const {
    // Not IsValidSeed: the clock can deal the one four-suit seed that it rejects.
    if (!SpiderUtils::IsValidNumberOfSuits(numberOfSuits) || numberOfSuits != SpiderUtils::GetNumberOfSuits(seed)) {
        return false;
    }
    if (!HasFittingState(*this) || !IsWholeDeck(cardMap, SpiderDeal::kTotalCard)) return false;

    // The history is undone on a table of its own, which leaves the stored game untouched. The
    // piles are laid out before the copying, because laying them out afterwards would empty them.
    SpiderGameData table;
    table.cardMap = cardMap;
    table.LayOutPiles();
    return CopyPiles(tableauPiles, table.tableauPiles) && CopyPiles(dealPiles, table.dealPiles) &&
           CopyPiles(finishedPiles, table.finishedPiles) && HoldsEachCardOnce(table) &&
           UndoesToTheStart(EventHistories, std::bind_front(TakeBack, std::ref(table)),
                            [&] { return IsPlayable(table); });
}

}  // namespace Solitaire::Spider
