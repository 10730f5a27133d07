// One advertising network as the ads system sees it. Whichever thread the network answers on, an adapter raises its
// events on the main one.
#pragma once

#include <string>

#include "ads/ad_callbacks.h"
#include "persistence/json_node.h"

namespace GameCore {

class AdsAdapter : public Serializable, public Platform::Trackable {
public:
    virtual bool IsInitialized() const = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual bool IsRewardedVideoReady() const = 0;

    virtual void Init() = 0;
    virtual void LoadInterstitial() = 0;
    virtual void LoadRewardedVideo() = 0;

    // Only for an ad that is ready.
    virtual void ShowInterstitial() = 0;
    virtual void ShowRewardedVideo() = 0;

    void MapFields(JsonNode& json) override {
        json.Field("name", name);
        json.Field("enable", enable);
    }

    std::string name;
    bool enable = false;

    // Retries since the last load that succeeded. The ads system keeps them.
    int NumReloadInterstitial = 0;
    int NumReloadRewardedVideo = 0;

    AdapterInterCallback interCallback;
    AdapterRewardCallback rewardCallback;
};

}  // namespace GameCore
