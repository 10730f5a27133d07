// The decks that both games deal from: the cards in order, and shuffled by a seed.
#pragma once

#include <initializer_list>

#include "cardgame/cards/card.h"

namespace Solitaire {

// From ace to king; within each rank the given suits, `copies` times over.
CardMap OrderedDeck(std::initializer_list<Suit> suits, int copies, bool isFaceUp);

// The deck in the order in which the seed deals it, each card's id being its place in that order.
CardMap Shuffled(CardMap deck, int seed);

}  // namespace Solitaire
