// A run of cards picked out of a pile: what is dragged, tapped or hinted at. It points into the game that it was found
// in, so whoever holds one across turns lets go of it when a new game is dealt.
#pragma once

#include <optional>

#include "cardgame/cards/card_collection.h"

namespace Solitaire {

struct SubCardCollection {
    // The run from a card to the top of its pile. It fails when the card is face down, or something above it breaks the
    // rule; `collection` then ends before the break.
    static SubCardCollection StartingAt(const CardMap& cardMap, int cardId, const CardCollection* tableau,
                                        CollectionRule rule, bool expand);

    // The same cards in the same order, wherever they lie.
    bool IsEqual(const SubCardCollection& other) const { return collection == other.collection; }

    // The source pile. Throws when there is none.
    const CardCollection& Tableau() const {
        if (!tableau) throw std::logic_error("The run lies in no pile");
        return *tableau;
    }

    bool isSuccess = false;
    int cardIndex = 0;  // of the run's lowest card, in the source pile
    int cardId = 0;     // of that card
    const CardCollection* tableau = nullptr;
    CardCollection collection;
    std::optional<CardCollection> expandCollection;  // the run with the face-up cards under it that continue it
};

// How many cards from the top down follow one another, as judged by `continues(lower, upper)`.
template <class Continues>
int CountTopRun(const CardCollection& pile, Continues continues) {
    if (pile.IsEmpty()) return 0;
    int start = pile.Count() - 1;
    while (start > 0 && continues(pile.CardAt(start - 1), pile.CardAt(start))) --start;
    return pile.Count() - start;
}

}  // namespace Solitaire
