// Decks of Spider in the order in which they are dealt: 54 cards for the columns, then 50 for the stock.
#pragma once

#include "spider/rules/spider_game_data.h"

namespace Solitaire::Spider::SpiderDeal {

inline constexpr int kTotalCard = 104;
inline constexpr int kTableauCard = 54;

// All face down. One suit is hearts, two are hearts and spades, any other number means all four.
CardMap Deal(int seed, int numberOfSuits);

// The deck of the test position: it opens with two runs from king to ace.
CardMap TestDeal1();

// Puts the deck's last 50 cards on the empty stock piles.
void FillStock(SpiderGameData& game);

}  // namespace Solitaire::Spider::SpiderDeal
