#include "ads/ads_config.h"

#include <algorithm>

#include <fmt/core.h>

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
    json.Field("rewardQuantity", rewardQuantity, 0.f, static_cast<float>(kMostCount));
}

void AdsConfig::MapFields(JsonNode& json) {
    json.Field("enable", enable);
    json.Field("delayLoadAdTime", delayLoadAdTime, 0.f, static_cast<float>(kMostSeconds));
    json.Member("retryIntervals", [&](JsonNode& intervals) {
        intervals.Value(retryIntervals);
        if (std::ranges::any_of(retryIntervals,
                                [](float seconds) { return !(seconds >= 0 && seconds <= kMostSeconds); })) {
            throw JsonError(fmt::format("expected numbers from 0 to {}", kMostSeconds));
        }
    });
    json.Field("adsAdapters", adsAdapters);
    json.Field("interstitialGlobalConditions", interstitialGlobalConditions);
    json.Field("interstitialPlacements", interstitialPlacements);
    json.Field("rewardedVideoPlacements", rewardedVideoPlacements);
}

}  // namespace GameCore
