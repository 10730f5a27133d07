// The game's one way to advertising. It keeps the adapters loaded, decides whether a placement may show an interstitial
// now, and passes what the adapters report on to the conditions and to the caller. Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/ads_config.h"
#include "platform/core/routine.h"

namespace GameCore {

// A callback record may be null. It goes on hearing about its kind of ad until the next one is shown.
class IAdsSystem {
public:
    virtual ~IAdsSystem() = default;

    virtual bool CanShowRewardedVideo() const = 0;

    // Answers with ads switched off too.
    virtual std::optional<RewardedVideoPlacement> RewardedVideoPlacementInfo(const std::string& id) const = 0;

    // Tells the placement's conditions that its moment has come, and shows an ad if they agree and one is ready.
    virtual bool HitAndShowInterstitial(const std::string& id, std::shared_ptr<AdInterCallback> callback) = 0;

    // With no ad ready nothing happens, and the callback hears nothing.
    virtual void ShowRewardedVideo(std::shared_ptr<AdRewardCallback> callback) = 0;
    virtual void ShowRewardedVideo(const std::string& id, std::shared_ptr<AdRewardCallback> callback) = 0;
};

class AdsSystem final : public IAdsSystem, public Platform::Trackable {
public:
    bool CanShowRewardedVideo() const override;
    std::optional<RewardedVideoPlacement> RewardedVideoPlacementInfo(const std::string& id) const override;
    bool HitAndShowInterstitial(const std::string& id, std::shared_ptr<AdInterCallback> callback) override;
    void ShowRewardedVideo(std::shared_ptr<AdRewardCallback> callback) override;
    void ShowRewardedVideo(const std::string& id, std::shared_ptr<AdRewardCallback> callback) override;

    // Whether the player is rid of interstitials. Rewarded ads stay on offer.
    bool IsRemoveAds() const;

    void Init(AdsConfig config);

    // Whether the placement may show an ad now. A dry run asks without counting.
    bool HitInterstitial(const std::string& id, bool dryRun);

    // Asks no condition.
    void ShowInterstitial(const std::string& id, std::shared_ptr<AdInterCallback> callback);

private:
    void LoadAdapters();
    void ListenTo(AdsAdapter& adapter);
    void PrepareConditions();
    static Platform::Routine LoadAfterDelay(Platform::Handle<AdsSystem> system);
    void Retry(AdsAdapter& adapter, int AdsAdapter::*numReload, void (AdsAdapter::*load)());

    // The first adapter that has such an ad, or null.
    AdsAdapter* ReadyForInterstitial() const;
    AdsAdapter* ReadyForRewardedVideo() const;

    ConditionList ConditionsToAsk(const InterstitialPlacement& placement) const;
    void LogHit(const InterstitialPlacement& placement, bool result) const;
    void ShowRewardedVideoAt(const RewardedVideoPlacement& placement, std::shared_ptr<AdRewardCallback> callback);

    void NotifyInterstitial(AdEvent AdInterCallback::*event, const AdsAdapter& adapter);
    void NotifyRewarded(AdEvent AdRewardCallback::*event, const AdsAdapter& adapter);

    void OnInterstitialAdLoaded(const AdapterCallBackData& data);
    void OnInterstitialAdFailedToLoad(const AdapterCallBackData& data);
    void OnInterstitialAdShown(const AdapterCallBackData& data);
    void OnInterstitialAdClosed(const AdapterCallBackData& data);
    void OnInterstitialAdClicked(const AdapterCallBackData& data);
    void OnRewardedAdLoaded(const AdapterCallBackData& data);
    void OnRewardedAdFailedToLoad(const AdapterCallBackData& data);
    void OnRewardedAdShown(const AdapterCallBackData& data);
    void OnRewardedFailedToShow(const AdapterCallBackData& data);
    void OnRewardedAdCanceled(const AdapterCallBackData& data);
    void OnRewardedAdClosed(const AdapterCallBackData& data);
    void OnRewardedAdCompleted(const AdapterCallBackData& data);

    bool _isInitialized = false;
    AdsConfig _adsConfig;
    std::vector<std::shared_ptr<AdsAdapter>> _adapters;  // those in use

    // The conditions listen here.
    AdInterCallback _internalInterstitialCallback;
    AdRewardCallback _internalRewardedVideoCallback;

    // As of the last ad shown of each kind. Before the first, the placements are blank.
    std::shared_ptr<AdInterCallback> _clientInterstitialCallback;
    std::shared_ptr<AdRewardCallback> _clientRewardedVideoCallback;
    InterstitialPlacement _currentInterstitialPlacement;
    RewardedVideoPlacement _currentRewardedPlacement;
};

}  // namespace GameCore
