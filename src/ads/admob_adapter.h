// The adapter for the platform's ads network. It holds one ad of each kind, loads the next as soon as one has closed,
// and carries the network's events over to the main thread.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/ads_adapter.h"
#include "platform/services/ads_network.h"

namespace Solitaire {

// What the network knows the game by on one platform.
struct AdmobConfig {
    void MapFields(GameCore::JsonNode& json);

    std::string interstitialId;
    std::string rewardedVideoId;
    std::vector<std::string> testDeviceIds;
};

class AdmobAdapter final : public GameCore::AdsAdapter {
public:
    bool IsInitialized() const override { return _isInitialized; }
    bool IsInterstitialReady() const override { return _interstitialAd && _interstitialAd->IsLoaded(); }
    bool IsRewardedVideoReady() const override { return _rewardVideoAd && _rewardVideoAd->IsLoaded(); }

    void Init() override;
    void LoadInterstitial() override;
    void LoadRewardedVideo() override;
    void ShowInterstitial() override;
    void ShowRewardedVideo() override;

    void MapFields(GameCore::JsonNode& json) override;

    // The one of the two that applies here.
    const AdmobConfig& Universal() const;

    AdmobConfig iOS;
    AdmobConfig android;

private:
    Platform::AdEvents InterstitialEvents();
    Platform::AdEvents RewardedEvents();

    // A handler for any thread, which has the main thread take the step if this adapter is still there.
    std::function<void()> OnMainThread(std::function<void()> step);
    std::function<void()> Relay(GameCore::AdapterEvent& event);

    void ExpectReady(bool isReady) const;

    bool _isInitialized = false;
    std::unique_ptr<Platform::Ad> _interstitialAd;
    std::unique_ptr<Platform::Ad> _rewardVideoAd;

    // Shared with the network's thread, which sets it.
    const std::shared_ptr<std::atomic<bool>> _receiveReward = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace Solitaire
