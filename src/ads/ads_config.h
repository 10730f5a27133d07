// The "ads" configuration record: which networks to use, and where and how often their ads may appear.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/ads_adapter.h"
#include "ads/conditions.h"

namespace GameCore {

using ConditionList = std::vector<std::shared_ptr<ICondition>>;

// A moment of the game at which an ad may come unasked.
struct InterstitialPlacement {
    static InterstitialPlacement Default() { return {.id = "default", .enable = true}; }

    void MapFields(JsonNode& json);

    std::string id;
    bool enable = false;
    ConditionList conditions;
};

// An offer of something in return for watching an ad.
struct RewardedVideoPlacement {
    static RewardedVideoPlacement Default() { return {.id = "default", .enable = true}; }

    void MapFields(JsonNode& json);

    std::string id;
    bool enable = false;  // for whoever makes the offer; the ads system does not look
    std::string rewardId;
    float rewardQuantity = 0;
};

struct AdsConfig {
    void MapFields(JsonNode& json);

    bool enable = false;
    float delayLoadAdTime = 0;          // seconds from the start to the first load
    std::vector<float> retryIntervals;  // seconds before the first, second ... retry of a failed load
    std::vector<std::shared_ptr<AdsAdapter>> adsAdapters;
    ConditionList interstitialGlobalConditions;
    std::vector<InterstitialPlacement> interstitialPlacements;
    std::vector<RewardedVideoPlacement> rewardedVideoPlacements;
};

}  // namespace GameCore
