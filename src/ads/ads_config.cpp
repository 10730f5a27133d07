/*
 * Ties the fields of the ads configuration to their JSON names and sets the bounds that its
 * numbers must keep.
 */
#include "ads/ads_config.h"

#include "shell/config/config_record.h"

namespace GameCore {

using namespace Solitaire::Configured;

void InterstitialPlacement::MapFields(JsonNode& json) {
    json.Field("id", id);
    json.Field("enable", enable);
    json.Field("conditions", conditions);
}

void RewardedVideoPlacement::MapFields(JsonNode& json) {
    json.Field("id", id);
    json.Field("enable", enable);
    json.Field("rewardId", rewardId);
    // The limit is cast because the field is a float, and the bounds share its type.
    json.Field("rewardQuantity", rewardQuantity, 0.f, static_cast<float>(kMostCount));
}

void AdsConfig::MapFields(JsonNode& json) {
    json.Field("enable", enable);
    json.Field("delayLoadAdTime", delayLoadAdTime, 0.f, static_cast<float>(kMostSeconds));
    // Applied to single intervals: 2.5 passes and -1 does not. A NaN fails both comparisons, so it
    // is refused too.
    const auto isWait = [](float seconds) { return seconds >= 0 && seconds <= kMostSeconds; };
    json.Field("retryIntervals", retryIntervals, isWait, "a number of seconds from 0 to a year");
    json.Field("adsAdapters", adsAdapters);
    json.Field("interstitialGlobalConditions", interstitialGlobalConditions);
    json.Field("interstitialPlacements", interstitialPlacements);
    json.Field("rewardedVideoPlacements", rewardedVideoPlacements);
}

}  // namespace GameCore
