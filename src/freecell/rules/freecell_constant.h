// The piles of a FreeCell table and their ids.
#pragma once

#include "cardgame/cards/collection_rule.h"

namespace Solitaire::FreeCell::FreeCellConstant {

// Each kind's ids end where the next kind's begin: 0 to 9 for columns, 10 to 19 for free cells.
// Saved games name piles by these ids, so changing a start breaks them.
inline constexpr int kTableauPileStartId = 0;
inline constexpr int kFreeCellPileStartId = 10;
inline constexpr int kFinishedPileStartId = 20;

// For example, a red six goes on a black seven.
inline constexpr CollectionRule kRunRule = CollectionRule::AlternatingColors | CollectionRule::BuildingDown;
inline constexpr CollectionRule kFoundationRule = CollectionRule::SameSuit | CollectionRule::BuildingUp;

constexpr bool IsTableauPile(int id) {
    return id >= kTableauPileStartId && id < kFreeCellPileStartId;
}

constexpr bool IsFreeCellPile(int id) {
    return id >= kFreeCellPileStartId && id < kFinishedPileStartId;
}

// The last kind has no upper bound.
constexpr bool IsFinishedPile(int id) {
    return id >= kFinishedPileStartId;
}

}  // namespace Solitaire::FreeCell::FreeCellConstant
