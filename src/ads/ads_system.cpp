/*
 * Decides when an ad may be shown, picks the adapter to show it, and passes the adapter's events
 * on. Start-up prepares adapters and conditions, then waits out a delay before the first loads. A
 * request is checked against the placement, the conditions and the loaded ads; showing records the
 * placement and the client's callback, which later events are reported with. Those events go first
 * to an internal record that the conditions can listen to, then to the client. Failed loads are
 * retried after configured intervals, counted on the adapter.
 */
#include "ads/ads_system.h"

#include <algorithm>
#include <utility>

#include "framework/runner.h"
#include "framework/type_name.h"
#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/core/preferences.h"

namespace GameCore {
namespace {

using Platform::Routine;
using Platform::WaitForSeconds;
using AdapterList = std::vector<std::shared_ptr<AdsAdapter>>;
using Load = void (AdsAdapter::*)();

constexpr const char* kRemoveAdsKey = "Ads_RemoveAdsKey";
// The pause between two looks at adapters that are still initialising.
constexpr double kPollSeconds = 0.5;

// The result points into the caller's list, so it is good only while that list is unchanged. An
// unknown id is logged and gives null.
template <class Placement>
const Placement* FindOrLog(const std::vector<Placement>& placements, const std::string& id) {
    const auto found = std::ranges::find(placements, id, &Placement::id);
    if (found != placements.end()) return &*found;
    Log::Error("[Ads] Placement {} can not be found", id);
    return nullptr;
}

// The order of the list is the order of preference: with A not ready and both B and C ready, B is
// taken. Null means that none is ready.
AdsAdapter* FirstThat(const AdapterList& adapters, bool (AdsAdapter::*isReady)() const) {
    const auto found = std::ranges::find_if(adapters, isReady);
    return found != adapters.end() ? found->get() : nullptr;
}

// Empty and disabled entries are erased from the configuration's own list first, so later code can
// call the conditions without checking them again.
void Prepare(ConditionList& conditions, const ICondition::InitData& data) {
    std::erase_if(conditions, [](const auto& condition) { return !condition || !condition->enable; });
    for (const auto& condition : conditions) condition->Init(data);
}

// Asks each adapter for its first ad, as soon as it is able to load one.
Routine LoadOnceInitialized(AdapterList waiting, Load load) {
    for (;;) {
        // One pass loads the adapters that are initialised and keeps the rest: of three with one
        // ready, two go into the next pass half a second later. An empty list ends at once.
        AdapterList stillWaiting;
        for (const auto& adapter : waiting) {
            adapter->IsInitialized() ? std::invoke(load, adapter) : stillWaiting.push_back(adapter);
        }
        if (stillWaiting.empty()) co_return;
        waiting = std::move(stillWaiting);
        co_await WaitForSeconds(kPollSeconds);
    }
}

// Holding a share keeps the adapter alive through the wait. The count goes up before the load, so
// that if this load fails as well, the next interval is the one looked up.
Routine ReloadAfter(float seconds, std::shared_ptr<AdsAdapter> adapter, int AdsAdapter::*numReload, Load load) {
    co_await WaitForSeconds(seconds);
    ++std::invoke(numReload, adapter);
    std::invoke(load, adapter);
}

// The client's record is held by value, because its handler may show the next ad and so replace it.
template <class Record, class Event, class Data>
void Notify(Event Record::*event, Record& internal, std::shared_ptr<Record> client, const Data& data) {
    (internal.*event)(data);
    // The client comes second, so the conditions have already heard the event when its handler
    // acts on it. It is null when the ad was shown without a callback.
    if (client) (*client.*event)(data);
}

void LogEvent(const AdsAdapter& adapter, std::string_view handler) {
    Log::Info("[Ads, {}] {}", adapter.name, handler);
}

}  // namespace

// With ads disabled this stops before any adapter or condition is touched, and the flag stays
// false. That flag is what `ConditionsToAsk` and `CanShowRewardedVideo` go by.
void AdsSystem::Init(AdsConfig config) {
    _adsConfig = std::move(config);
    _isInitialized = false;
    if (!_adsConfig.enable) return;

    LoadAdapters();
    PrepareConditions();
    Runner::StartCoroutine(LoadAfterDelay(this));
    Log::Info("[Ads] Initialize completed");
    _isInitialized = true;
}

void AdsSystem::LoadAdapters() {
    for (const auto& adapter : _adsConfig.adsAdapters) {
        if (!adapter || !adapter->enable) continue;
        // Listening starts before `Init`, so an event raised during it is not missed.
        ListenTo(*adapter);
        // The adapter is added after its `Init` has returned, so one that throws never joins those
        // in use.
        Log::Guard([&] {
            adapter->Init();
            _adapters.push_back(adapter);
        });
        Log::Info("[Ads] Adapter {} is found", SimpleName(typeid(*adapter)));
    }
}

void AdsSystem::ListenTo(AdsAdapter& adapter) {
    AdapterInterCallback& interstitial = adapter.interCallback;
    interstitial.OnAdLoaded.Add({this, &AdsSystem::OnInterstitialAdLoaded});
    interstitial.OnAdClicked.Add({this, &AdsSystem::OnInterstitialAdClicked});
    interstitial.OnAdClosed.Add({this, &AdsSystem::OnInterstitialAdClosed});
    interstitial.OnAdFailedToLoad.Add({this, &AdsSystem::OnInterstitialAdFailedToLoad});
    interstitial.OnAdShown.Add({this, &AdsSystem::OnInterstitialAdShown});

    AdapterRewardCallback& rewarded = adapter.rewardCallback;
    rewarded.OnAdLoaded.Add({this, &AdsSystem::OnRewardedAdLoaded});
    rewarded.OnAdFailedToShow.Add({this, &AdsSystem::OnRewardedFailedToShow});
    rewarded.OnAdFailedToLoad.Add({this, &AdsSystem::OnRewardedAdFailedToLoad});
    rewarded.OnAdShown.Add({this, &AdsSystem::OnRewardedAdShown});
    rewarded.OnAdCanceled.Add({this, &AdsSystem::OnRewardedAdCanceled});
    rewarded.OnAdCompleted.Add({this, &AdsSystem::OnRewardedAdCompleted});
    rewarded.OnAdClosed.Add({this, &AdsSystem::OnRewardedAdClosed});
}

// The conditions are given the addresses of the two internal records, which must therefore stay
// where they are. The global conditions are prepared before any placement id is in the data; the
// others find the id of their own placement, rewritten on each round.
void AdsSystem::PrepareConditions() {
    ICondition::InitData data{{ICondition::kInterstitialCallback, &_internalInterstitialCallback},
                              {ICondition::kRewardedVideoCallback, &_internalRewardedVideoCallback}};
    Prepare(_adsConfig.interstitialGlobalConditions, data);
    for (InterstitialPlacement& placement : _adsConfig.interstitialPlacements) {
        data[ICondition::kPlacementId] = placement.id;
        Prepare(placement.conditions, data);
    }
}

Routine AdsSystem::LoadAfterDelay(Platform::Handle<AdsSystem> system) {
    co_await WaitForSeconds(system->_adsConfig.delayLoadAdTime);
    // The system may have been destroyed during the wait, so the handle is tested before it is
    // used again.
    if (!system) co_return;
    // Removing ads cancels the unasked kind only. Rewarded videos, which the player chooses to
    // watch, are loaded either way.
    if (!system->IsRemoveAds()) {
        Runner::StartCoroutine(LoadOnceInitialized(system->_adapters, &AdsAdapter::LoadInterstitial));
    }
    Runner::StartCoroutine(LoadOnceInitialized(system->_adapters, &AdsAdapter::LoadRewardedVideo));
}

// With intervals of 5 and 30, the first failure waits 5 seconds and the second 30. At the third
// the count is 2, which is the number of intervals, so the retries end until a successful load
// sets it back to 0. The search turns the plain reference into a shared pointer for the coroutine
// to hold; an adapter not in the list, such as one that fails during its own `Init`, is not
// retried.
void AdsSystem::Retry(AdsAdapter& adapter, int AdsAdapter::*numReload, Load load) {
    const auto inUse = std::ranges::find(_adapters, &adapter, &std::shared_ptr<AdsAdapter>::get);
    const std::vector<float>& intervals = _adsConfig.retryIntervals;
    if (inUse == _adapters.end() || adapter.*numReload >= std::ssize(intervals)) return;
    Runner::StartCoroutine(ReloadAfter(intervals.at(adapter.*numReload), *inUse, numReload, load));
}

AdsAdapter* AdsSystem::ReadyForInterstitial() const {
    return FirstThat(_adapters, &AdsAdapter::IsInterstitialReady);
}

AdsAdapter* AdsSystem::ReadyForRewardedVideo() const {
    return FirstThat(_adapters, &AdsAdapter::IsRewardedVideoReady);
}

bool AdsSystem::IsRemoveAds() const {
    return Preferences::GetInt(kRemoveAdsKey) == 1;
}

// A hit that passes has found a known placement, ads not removed and a loaded ad, which is what
// `ShowInterstitial` checks again for those who call it directly.
bool AdsSystem::HitAndShowInterstitial(const std::string& id, std::shared_ptr<AdInterCallback> callback) {
    if (!HitInterstitial(id, false)) return false;
    ShowInterstitial(id, std::move(callback));
    return true;
}

bool AdsSystem::HitInterstitial(const std::string& id, bool dryRun) {
    // Switched off, there is no ad to miss: a text that could not be read has no placements at all, which the start
    // has said once already, and every turn asks again.
    const auto& placements = _adsConfig.interstitialPlacements;
    const auto known = std::ranges::find(placements, id, &InterstitialPlacement::id);
    const InterstitialPlacement* placement =
        _adsConfig.enable ? FindOrLog(placements, id) : (known != placements.end() ? &*known : nullptr);
    if (!placement) return false;

    bool result = _adsConfig.enable && !IsRemoveAds() && placement->enable;
    // No early way out: a condition counts the hits that others refuse.
    for (const auto& condition : ConditionsToAsk(*placement)) result &= condition->IsQualified(dryRun);
    // Adapters are asked after the conditions, so a hit reaches the conditions even when no ad is
    // loaded.
    result = result && ReadyForInterstitial();

    if (Application::IsDebugBuild()) LogHit(*placement, result);
    // A real hit may have changed what the conditions keep, so the preferences are written; a dry
    // run leaves them alone.
    if (!dryRun) Preferences::Save();
    return result;
}

ConditionList AdsSystem::ConditionsToAsk(const InterstitialPlacement& placement) const {
    if (!_isInitialized) return {};  // they have not been prepared
    // The list is copied but the conditions in it are shared, so a global condition keeps one
    // state across all placements.
    ConditionList conditions = _adsConfig.interstitialGlobalConditions;
    conditions.insert(conditions.end(), placement.conditions.begin(), placement.conditions.end());
    return conditions;
}

// Runs after the conditions were asked, so their lines describe them as they stand after this hit.
void AdsSystem::LogHit(const InterstitialPlacement& placement, bool result) const {
    std::string conditionLines;
    for (const auto& condition : ConditionsToAsk(placement)) conditionLines += condition->Info() + '\n';
    const AdsAdapter* adapter = ReadyForInterstitial();
    Log::Info(
        "[Ads] Hit interstitial: {}\n"
        "AdsConfig Enable: {}\n"
        "IsRemoveAds: {}\n"
        "Placement Enable: {}\n"
        "{}"
        "Adapter: {}\n"
        "\n"
        "Can show => {}",
        placement.id, FlagText(_adsConfig.enable), FlagText(IsRemoveAds()), FlagText(placement.enable), conditionLines,
        adapter ? adapter->name : "Not Found", FlagText(result));
}

void AdsSystem::ShowInterstitial(const std::string& id, std::shared_ptr<AdInterCallback> callback) {
    const InterstitialPlacement* placement = FindOrLog(_adsConfig.interstitialPlacements, id);
    AdsAdapter* adapter = ReadyForInterstitial();
    if (!placement || IsRemoveAds() || !adapter) return;
    // Placement and callback are set before the ad is shown, because its events are reported with
    // them. The placement is copied, as the events come later. A null callback also replaces the
    // last one, so an earlier caller does not hear of this ad.
    _currentInterstitialPlacement = *placement;
    _clientInterstitialCallback = std::move(callback);
    adapter->ShowInterstitial();
}

// Removed ads are not considered here, so offers of a reward remain open.
bool AdsSystem::CanShowRewardedVideo() const {
    return _isInitialized && ReadyForRewardedVideo();
}

// Unlike `FindOrLog`, an unknown id passes quietly. The copy includes `enable`, which the caller
// has to check.
std::optional<RewardedVideoPlacement> AdsSystem::RewardedVideoPlacementInfo(const std::string& id) const {
    const auto found = std::ranges::find(_adsConfig.rewardedVideoPlacements, id, &RewardedVideoPlacement::id);
    if (found == _adsConfig.rewardedVideoPlacements.end()) return std::nullopt;
    return *found;
}

// The built-in placement needs no entry in the configuration. It carries no reward id and a
// quantity of 0, so the caller decides what the reward is.
void AdsSystem::ShowRewardedVideo(std::shared_ptr<AdRewardCallback> callback) {
    ShowRewardedVideoAt(RewardedVideoPlacement::Default(), std::move(callback));
}

void AdsSystem::ShowRewardedVideo(const std::string& id, std::shared_ptr<AdRewardCallback> callback) {
    if (const auto* placement = FindOrLog(_adsConfig.rewardedVideoPlacements, id)) {
        ShowRewardedVideoAt(*placement, std::move(callback));
    }
}

void AdsSystem::ShowRewardedVideoAt(const RewardedVideoPlacement& placement,
                                    std::shared_ptr<AdRewardCallback> callback) {
    AdsAdapter* adapter = ReadyForRewardedVideo();
    // With nothing ready the callback is dropped without a call, so a caller who needs an answer
    // asks `CanShowRewardedVideo` first.
    if (!adapter) return;
    _clientRewardedVideoCallback = std::move(callback);
    _currentRewardedPlacement = placement;
    adapter->ShowRewardedVideo();
}

// The placement and the client stay those of the last ad shown. After an ad at "end_turn" has
// closed, the loading of its successor is still reported to that client under that id, until
// another ad is shown.
void AdsSystem::NotifyInterstitial(AdEvent AdInterCallback::*event, const AdsAdapter& adapter) {
    Notify(event, _internalInterstitialCallback, _clientInterstitialCallback,
           AdCallbackData{_currentInterstitialPlacement.id, adapter.name});
}

void AdsSystem::NotifyRewarded(AdEvent AdRewardCallback::*event, const AdsAdapter& adapter) {
    Notify(event, _internalRewardedVideoCallback, _clientRewardedVideoCallback,
           AdCallbackData{_currentRewardedPlacement.id, adapter.name});
}

void AdsSystem::OnInterstitialAdLoaded(const AdapterCallBackData& data) {
    NotifyInterstitial(&AdInterCallback::OnAdLoaded, data.adapter);
    // The next failure starts again from the first interval.
    data.adapter.NumReloadInterstitial = 0;
    LogEvent(data.adapter, __func__);
}

void AdsSystem::OnInterstitialAdFailedToLoad(const AdapterCallBackData& data) {
    NotifyInterstitial(&AdInterCallback::OnAdFailedToLoad, data.adapter);
    // The listeners hear of the failure before its retry is scheduled.
    Retry(data.adapter, &AdsAdapter::NumReloadInterstitial, &AdsAdapter::LoadInterstitial);
    LogEvent(data.adapter, __func__);
}

void AdsSystem::OnInterstitialAdShown(const AdapterCallBackData& data) {
    NotifyInterstitial(&AdInterCallback::OnAdShown, data.adapter);
    LogEvent(data.adapter, __func__);
}

// No load is started here, since `AdmobAdapter` loads the next ad itself once this event has been
// raised.
void AdsSystem::OnInterstitialAdClosed(const AdapterCallBackData& data) {
    NotifyInterstitial(&AdInterCallback::OnAdClosed, data.adapter);
    LogEvent(data.adapter, __func__);
}

void AdsSystem::OnInterstitialAdClicked(const AdapterCallBackData& data) {
    NotifyInterstitial(&AdInterCallback::OnAdClicked, data.adapter);
    LogEvent(data.adapter, __func__);
}

void AdsSystem::OnRewardedAdLoaded(const AdapterCallBackData& data) {
    NotifyRewarded(&AdRewardCallback::OnAdLoaded, data.adapter);
    data.adapter.NumReloadRewardedVideo = 0;
    LogEvent(data.adapter, __func__);
}

// Counts its retries apart from those of interstitials, so failures of one kind do not use up the
// intervals of the other.
void AdsSystem::OnRewardedAdFailedToLoad(const AdapterCallBackData& data) {
    NotifyRewarded(&AdRewardCallback::OnAdFailedToLoad, data.adapter);
    Retry(data.adapter, &AdsAdapter::NumReloadRewardedVideo, &AdsAdapter::LoadRewardedVideo);
    LogEvent(data.adapter, __func__);
}

void AdsSystem::OnRewardedAdShown(const AdapterCallBackData& data) {
    NotifyRewarded(&AdRewardCallback::OnAdShown, data.adapter);
    LogEvent(data.adapter, __func__);
}

void AdsSystem::OnRewardedFailedToShow(const AdapterCallBackData& data) {
    NotifyRewarded(&AdRewardCallback::OnAdFailedToShow, data.adapter);
    LogEvent(data.adapter, __func__);
}

void AdsSystem::OnRewardedAdCanceled(const AdapterCallBackData& data) {
    NotifyRewarded(&AdRewardCallback::OnAdCanceled, data.adapter);
    LogEvent(data.adapter, __func__);
}

void AdsSystem::OnRewardedAdClosed(const AdapterCallBackData& data) {
    NotifyRewarded(&AdRewardCallback::OnAdClosed, data.adapter);
    LogEvent(data.adapter, __func__);
}

void AdsSystem::OnRewardedAdCompleted(const AdapterCallBackData& data) {
    const RewardedVideoPlacement& placement = _currentRewardedPlacement;
    // Built in full before anyone is told. A handler may show the next video, which replaces the
    // current placement, while this record keeps its own copies of the id, the reward and the
    // quantity.
    const RewardAdCallbackData reward{{placement.id, data.adapter.name}, placement.rewardId, placement.rewardQuantity};
    Notify(&AdRewardCallback::OnAdCompleted, _internalRewardedVideoCallback, _clientRewardedVideoCallback, reward);
    LogEvent(data.adapter, __func__);
}

}  // namespace GameCore
