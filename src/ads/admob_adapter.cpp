/*
 * Turns the ads network's callbacks into the adapter's own events. A load creates an ad together
 * with its handlers, and the handlers post their steps to the main thread, where the listeners are
 * called and the next ad is loaded. The unique pointers and the initialised flag are therefore
 * changed on the main thread, while the reward flag is atomic and shared, since the network's
 * thread writes it. Initialising has to finish before a load does anything, and a load before a
 * show.
 */
#include "ads/admob_adapter.h"

#include <stdexcept>
#include <utility>

#include "framework/runner.h"
#include "platform/core/application.h"
#include "platform/core/log.h"

namespace Solitaire {

using GameCore::Runner;
using Platform::AdEvents;
using Platform::AdsNetwork;

void AdmobConfig::MapFields(GameCore::JsonNode& json) {
    json.Field("interstitialId", interstitialId);
    json.Field("rewardedVideoId", rewardedVideoId);
    json.Field("testDeviceIds", testDeviceIds);
}

void AdmobAdapter::MapFields(GameCore::JsonNode& json) {
    AdsAdapter::MapFields(json);
    json.Field("iOS", iOS);
    json.Field("android", android);
}

// Whatever is not iOS, a desktop build included, gets the Android ids.
const AdmobConfig& AdmobAdapter::Universal() const {
    return Application::RunningOn() == Application::PlatformId::IOS ? iOS : android;
}

// Returns before the network is ready. The flag turns true in a later step on the main thread, and
// until then both loads return without creating an ad.
void AdmobAdapter::Init() {
    Log::Info("[Ads, Admob] Initialize");
    AdsNetwork::Current().Initialize(OnMainThread([this] {
        _isInitialized = true;
        Log::Info("[Ads, Admob] Initialize Completed!");
    }));
}

void AdmobAdapter::LoadInterstitial() {
    const std::string& id = Universal().interstitialId;
    // Leaving here raises no failure event, so the ads system schedules no retry for it.
    if (!_isInitialized || id.empty()) {
        Log::Info("[Ads, Admob] Interstitial id is invalid: {}", id);
        return;
    }
    Log::Info("[Ads, Admob] Load Interstitial: {}", id);
    _interstitialAd = AdsNetwork::Current().CreateInterstitial(id, InterstitialEvents());
    _interstitialAd->Load({Universal().testDeviceIds});
}

void AdmobAdapter::LoadRewardedVideo() {
    const std::string& id = Universal().rewardedVideoId;
    if (!_isInitialized || id.empty()) {
        Log::Info("[Ads, Admob] Reward id is invalid: {}", id);
        return;
    }
    Log::Info("[Ads, Admob] Load Rewarded: {}", id);
    // The reward flag is cleared before the load, so that a reward earned on the last ad does not
    // count for this one.
    _rewardVideoAd = AdsNetwork::Current().CreateRewarded(id, RewardedEvents());
    *_receiveReward = false;
    _rewardVideoAd->Load({Universal().testDeviceIds});
}

void AdmobAdapter::ShowInterstitial() {
    ExpectReady(IsInterstitialReady());
    _interstitialAd->Show();
}

void AdmobAdapter::ShowRewardedVideo() {
    ExpectReady(IsRewardedVideoReady());
    _rewardVideoAd->Show();
}

// The readiness tests include the null check of the ad, so passing here also means that the
// pointer may be used.
void AdmobAdapter::ExpectReady(bool isReady) const {
    if (!_isInitialized || !isReady) throw std::logic_error("[Ads, Admob] is not ready, something must wrong!");
}

AdEvents AdmobAdapter::InterstitialEvents() {
    const auto failedToLoad = OnMainThread([this] {
        interCallback.OnAdFailedToLoad({*this});
        _interstitialAd.reset();
    });
    const auto closed = OnMainThread([this] {
        interCallback.OnAdClosed({*this});
        _interstitialAd.reset();
        LoadInterstitial();
    });
    return {
        .onLoaded = Relay(interCallback.OnAdLoaded),
        .onFailedToLoad = [failedToLoad](const std::string&) { failedToLoad(); },
        .onOpening = Relay(interCallback.OnAdShown),
        .onLeavingApplication = Relay(interCallback.OnAdClicked),
        .onClosed = closed,
    };
}

AdEvents AdmobAdapter::RewardedEvents() {
    const Platform::Callback<const std::string&> reportFailure(this, [this](const std::string& message) {
        Log::Info("{}", message);
        rewardCallback.OnAdFailedToLoad({*this});
    });
    // The message is captured by value, because the main thread reads it after the network's call
    // has returned.
    const auto failedToLoad = [reportFailure](const std::string& message) {
        Runner::CallOnMainThread([=] { reportFailure(message); });
    };
    // The flag is set at once on the calling thread, not in the posted step, so a closing step
    // that runs later finds it set. The lambda owns a share of the flag and does not touch the
    // adapter, which may be gone by then.
    const auto earnedReward = [receiveReward = _receiveReward, completed = Relay(rewardCallback.OnAdCompleted)] {
        *receiveReward = true;
        completed();
    };
    // An ad closed early raises closed, then canceled; one that earned its reward raises closed
    // without canceled. The load must come last, because it clears the flag that is tested here.
    const auto closed = OnMainThread([this] {
        rewardCallback.OnAdClosed({*this});
        if (!*_receiveReward) rewardCallback.OnAdCanceled({*this});
        LoadRewardedVideo();
    });
    return {
        .onLoaded = Relay(rewardCallback.OnAdLoaded),
        .onFailedToLoad = failedToLoad,
        .onOpening = Relay(rewardCallback.OnAdShown),
        .onFailedToShow = Relay(rewardCallback.OnAdFailedToShow),
        .onEarnedReward = earnedReward,
        .onClosed = closed,
    };
}

// The guarded callback itself is what gets posted, so whether the adapter still exists is decided
// when the main thread runs the step, not when the network calls.
std::function<void()> AdmobAdapter::OnMainThread(std::function<void()> step) {
    return [guarded = Platform::Callback<>(this, std::move(step))] { Runner::CallOnMainThread(guarded); };
}

// The event is held by reference, so it must belong to this adapter: the guard on the adapter then
// covers the event as well.
std::function<void()> AdmobAdapter::Relay(GameCore::AdapterEvent& event) {
    return OnMainThread([this, &event] { event({*this}); });
}

}  // namespace Solitaire
