/*
 * Turns a seed into a shuffled deck, and the clock into a seed that is not on the unsolvable list.
 */
#include "freecell/rules/freecell_deal.h"

#include <algorithm>

#include "cardgame/cards/deck.h"

namespace Solitaire::FreeCell::FreeCellDeal {

CardMap Deal(int seed) {
    using enum Suit;
    return Shuffled(OrderedDeck({Club, Diamond, Heart, Spade}, 1, /*isFaceUp=*/true), seed);
}

int RandomSeed(const std::function<int64_t()>& readTicks) {
    for (;;) {
        // The result lies in 1 to 1,000,000. Ticks of 119,810 give 11,981 + 1 = 11,982, which is
        // listed, so the clock is read again.
        const int seed = static_cast<int>(readTicks() / 10 % kLastSeed) + 1;
        if (std::ranges::count(kUnsolvableSeeds, seed) == 0) return seed;
    }
}

}  // namespace Solitaire::FreeCell::FreeCellDeal
