/*
 * Pairs each class with the full name that stands for it in a record. The adapter and the
 * conditions are registered under the interface through which they are used, while the plain
 * configuration structs go through ValueType, which has no interface to give.
 */
#include "ads/ads_types.h"

#include "ads/admob_adapter.h"
#include "ads/ads_config.h"

namespace GameCore {
namespace {

// Read in place rather than made from its name: it needs no "$type", but may carry one.
template <class T>
Type ValueType(std::string fullName) {
    // Sets only the id and the name; the other members of Type keep their defaults.
    return {.id = typeid(T), .fullName = std::move(fullName)};
}

}  // namespace

const TypeModule& AdsTypes() {
    // Built at the first call and shared by later ones.
    static const TypeModule kTypes{
        Type::Of<Solitaire::AdmobAdapter, AdsAdapter>("Solitaire.AdmobAdapter"),
        Type::Of<CappingCondition, ICondition>("GameCore.CappingCondition"),
        Type::Of<PacingCondition, ICondition>("GameCore.PacingCondition"),
        Type::Of<FTUECondition, ICondition>("GameCore.FTUECondition"),
        Type::Of<PlacementCondition, ICondition>("GameCore.PlacementCondition"),
        Type::Of<SessionTimeCondition, ICondition>("GameCore.SessionTimeCondition"),
        ValueType<AdsConfig>("GameCore.AdsConfig"),
        ValueType<InterstitialPlacement>("GameCore.InterstitialPlacement"),
        ValueType<RewardedVideoPlacement>("GameCore.RewardedVideoPlacement"),
        ValueType<Solitaire::AdmobConfig>("Solitaire.AdmobConfig"),
    };
    return kTypes;
}

}  // namespace GameCore
