// The piles of a Spider table and their ids.
#pragma once

#include "cardgame/cards/collection_rule.h"

namespace Solitaire::Spider::SpiderConstant {

inline constexpr int kTableauPileStartId = 0;
inline constexpr int kDealPileStartId = 10;
inline constexpr int kFinishedPileStartId = 20;

inline constexpr int kTableauPileCount = 10;
inline constexpr int kDealPileCount = 5;
inline constexpr int kFinishedPileCount = 8;

// Any card may lie on the next higher one, but only cards of one suit move together.
inline constexpr CollectionRule kRunRule = CollectionRule::SameSuit | CollectionRule::BuildingDown;

constexpr bool IsTableauPile(int id) {
    return id >= kTableauPileStartId && id < kDealPileStartId;
}

constexpr bool IsDealPile(int id) {
    return id >= kDealPileStartId && id < kFinishedPileStartId;
}

constexpr bool IsFinishedPile(int id) {
    return id >= kFinishedPileStartId;
}

}  // namespace Solitaire::Spider::SpiderConstant
