/*
 * Builds a deck rank by rank and deals it out in an order that depends on the seed alone.
 */
#include "cardgame/cards/deck.h"

#include "cardgame/cards/rng.h"

namespace Solitaire {

CardMap OrderedDeck(std::initializer_list<Suit> suits, int copies, bool isFaceUp) {
    CardMap deck;
    for (int rank = 1; rank <= kCardsPerSuit; ++rank) {
        for (int copy = 0; copy < copies; ++copy) {
            for (const Suit suit : suits) deck.emplace_back(suit, static_cast<Rank>(rank), isFaceUp);
        }
    }
    return deck;
}

CardMap Shuffled(CardMap deck, int seed) {
    RNG rng(seed);
    CardMap dealt;
    while (!deck.empty()) {
        Card& drawn = deck[rng.next() % deck.size()];
        drawn.id = static_cast<int>(dealt.size());
        dealt.push_back(drawn);
        // The last card fills the gap. Later draws pick from this altered order, so closing the
        // gap differently would change the deal of a seed.
        drawn = deck.back();
        deck.pop_back();
    }
    return dealt;
}

}  // namespace Solitaire
