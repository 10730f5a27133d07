// What may be put on what. The flags combine by "and".
#pragma once

#include "cardgame/cards/card.h"

namespace Solitaire {

// Holds the demands of a pile as bits and tests a pair of cards against them. `operator|` joins
// flags into one rule, and `IsQualified` refuses the pair at the first demand that it fails, so
// `None` accepts any two cards.
enum class CollectionRule {
    None = 0,
    SameSuit = 1,
    AlternatingColors = 2,
    SameColor = 4,
    BuildingUp = 8,
    BuildingDown = 16,
};

constexpr CollectionRule operator|(CollectionRule a, CollectionRule b) {
    return static_cast<CollectionRule>(static_cast<int>(a) | static_cast<int>(b));
}

namespace CollectionRuleExtension {

// Whether `second` may lie on `first`.
inline bool IsQualified(CollectionRule rule, const Card& first, const Card& second) {
    // A flag is demanded when adding it changes nothing: with `AlternatingColors | BuildingDown`,
    // 18, `BuildingDown` leaves 18, while `BuildingUp` would make 26.
    const auto demands = [rule](CollectionRule flag) { return (rule | flag) == rule; };
    if (demands(CollectionRule::SameColor) && !first.IsSameColor(second)) return false;
    if (demands(CollectionRule::AlternatingColors) && !first.IsAlternatingColor(second)) return false;
    if (demands(CollectionRule::SameSuit) && !first.IsSameSuit(second)) return false;
    if (demands(CollectionRule::BuildingUp) && !first.IsBuildingUp(second)) return false;
    if (demands(CollectionRule::BuildingDown) && !first.IsBuildingDown(second)) return false;
    return true;
}

}  // namespace CollectionRuleExtension
}  // namespace Solitaire
