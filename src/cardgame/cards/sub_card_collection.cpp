/*
 * Builds a run upward from the chosen card, then, if asked, extends a copy of it downward.
 */
#include "cardgame/cards/sub_card_collection.h"

namespace Solitaire {

SubCardCollection SubCardCollection::StartingAt(const CardMap& cardMap, int cardId, const CardCollection* tableau,
                                                CollectionRule rule, bool expand) {
    SubCardCollection run;
    run.tableau = tableau;
    if (!tableau || !cardMap.at(static_cast<size_t>(cardId)).isReveal) return run;

    run.cardId = cardId;
    run.cardIndex = tableau->IndexOf(cardId);
    run.collection = CardCollection(cardMap, rule);
    // Stops at the first card that `TryAdd` refuses, which leaves the cards before it in
    // `collection`.
    run.isSuccess =
        std::ranges::all_of(tableau->From(run.cardIndex), [&](int id) { return run.collection.TryAdd(id); });
    if (!expand) return run;

    CardCollection& expanded = run.expandCollection.emplace(cardMap, run.collection);
    // Goes down from just under the run, since each card must fit the lowest one so far.
    for (int i = run.cardIndex - 1; i >= 0; --i) {
        const Card& below = tableau->CardAt(i);
        if (!below.isReveal || !expanded.TryInsert(below)) break;
    }
    return run;
}

}  // namespace Solitaire
