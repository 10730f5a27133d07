#include "ads/ads_config.h"

namespace GameCore {

void InterstitialPlacement::MapFields(JsonNode& json) {
    json.Field("id", id);
    json.Field("enable", enable);
    json.Field("conditions", conditions);
}

void RewardedVideoPlacement::MapFields(JsonNode& json) {
    json.Field("id", id);
    json.Field("enable", enable);
    json.Field("rewardId", rewardId);
    json.Field("rewardQuantity", rewardQuantity);
}

void AdsConfig::MapFields(JsonNode& json) {
    json.Field("enable", enable);
    json.Field("delayLoadAdTime", delayLoadAdTime);
    json.Field("retryIntervals", retryIntervals);
    json.Field("adsAdapters", adsAdapters);
    json.Field("interstitialGlobalConditions", interstitialGlobalConditions);
    json.Field("interstitialPlacements", interstitialPlacements);
    json.Field("rewardedVideoPlacements", rewardedVideoPlacements);
}

}  // namespace GameCore
