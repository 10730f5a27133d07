/*
 * Builds decks of 104 cards, all face down, and deals the stock from them. A card's id is its
 * place in the deck, which lets the dealing loops work on plain numbers.
 */
#include "spider/rules/spider_deal.h"

#include "cardgame/cards/deck.h"

namespace Solitaire::Spider::SpiderDeal {
namespace {

constexpr bool kFaceDown = false;

CardMap TwoDecks(int numberOfSuits) {
    using enum Suit;
    // Fewer suits are repeated more often to keep the size: 1 x 8, 2 x 4 and 4 x 2 suits of 13
    // cards each make 104.
    switch (numberOfSuits) {
        case 1: return OrderedDeck({Heart}, 8, kFaceDown);
        case 2: return OrderedDeck({Heart, Spade}, 4, kFaceDown);
        default: return OrderedDeck({Club, Diamond, Heart, Spade}, 2, kFaceDown);
    }
}

}  // namespace

CardMap Deal(int seed, int numberOfSuits) {
    return Shuffled(TwoDecks(numberOfSuits), seed);
}

CardMap TestDeal1() {
    const CardMap spades = OrderedDeck({Suit::Spade}, 1, kFaceDown);
    const CardMap diamonds = OrderedDeck({Suit::Diamond}, 1, kFaceDown);
    const CardMap mixed = OrderedDeck({Suit::Spade, Suit::Diamond}, 2, kFaceDown);

    CardMap deck;
    // These two parts are added backwards to run from king to ace. With the three added below, the
    // sizes are 26 + 26 + 52 = 104.
    for (const CardMap* part : {&spades, &diamonds}) deck.insert(deck.end(), part->rbegin(), part->rend());
    for (const CardMap* part : {&spades, &diamonds, &mixed}) deck.insert(deck.end(), part->begin(), part->end());
    // The parts were made separately, so their cards are numbered anew by their place in the
    // joined deck.
    for (int id = 0; id < kTotalCard; ++id) deck[id].id = id;
    return deck;
}

void FillStock(SpiderGameData& game) {
    // Card 54 goes to stock pile 4, card 55 to pile 0, and so on, until each pile has ten cards,
    // one for each column.
    for (int id = kTableauCard; id < kTotalCard; ++id) game.dealPiles[id % SpiderConstant::kDealPileCount].Add(id);
}

}  // namespace Solitaire::Spider::SpiderDeal
