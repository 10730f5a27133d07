/*
 * Plays an ad's life on this machine: loading raises a flag, showing opens a panel, and closing
 * the panel reports the reward and the end. The calls only queue their events through Post, which
 * chains them thread after thread, so handlers run in the order of posting and not inside the call
 * that caused them.
 */
#include "platform/services/local/local_ads_network.h"

#include <atomic>
#include <optional>
#include <utility>

#include "platform/core/log.h"
#include "platform/services/local/test_ad_panel.h"

namespace Platform {

class LocalAdsNetwork::LocalAd final : public Ad, public Trackable {
public:
    LocalAd(LocalAdsNetwork& network, std::optional<int> rewardSeconds, AdEvents events)
        : _network(&network), _rewardSeconds(rewardSeconds), _events(std::move(events)) {}

    void Load(const AdRequest& /*request*/) override {
        if (_network->loadsToFail > 0) {
            --_network->loadsToFail;
            // The handler is checked first because a bound empty function is not itself empty, and
            // Post would run it.
            if (_events.onFailedToLoad) _network->Post(std::bind(_events.onFailedToLoad, "No test ad to serve"));
            return;
        }
        // Queued ahead of onLoaded, so that handler finds the ad loaded. The flag is shared, since
        // the ad may be destroyed before the event runs.
        _network->Post([isLoaded = _isLoaded] { *isLoaded = true; });
        _network->Post(_events.onLoaded);
    }

    bool IsLoaded() const override { return *_isLoaded; }

    // An ad that finds another on the screen stays loaded for a later try.
    void Show() override {
        if (!IsLoaded() || _network->_panel) {
            _network->Post(_events.onFailedToShow);
            return;
        }
        *_isLoaded = false;
        _network->_panel = &ShowTestAdPanel(_rewardSeconds, {this, &LocalAd::OnPanelClosed});
        _network->Post(_events.onOpening);
    }

private:
    void OnPanelClosed(bool hasEarnedReward) {
        // The reward is posted first, as the handlers are promised it before onClosed.
        if (hasEarnedReward && !_network->withholdsReward) _network->Post(_events.onEarnedReward);
        _network->Post(_events.onClosed);
    }

    const Handle<LocalAdsNetwork> _network;
    const std::optional<int> _rewardSeconds;
    const AdEvents _events;
    const std::shared_ptr<std::atomic<bool>> _isLoaded = std::make_shared<std::atomic<bool>>(false);
};

void LocalAdsNetwork::Initialize(std::function<void()> onComplete) {
    Post(std::move(onComplete));
}

std::unique_ptr<Ad> LocalAdsNetwork::CreateInterstitial(const std::string& /*adUnitId*/, AdEvents events) {
    return std::make_unique<LocalAd>(*this, std::nullopt, std::move(events));
}

std::unique_ptr<Ad> LocalAdsNetwork::CreateRewarded(const std::string& /*adUnitId*/, AdEvents events) {
    return std::make_unique<LocalAd>(*this, kRewardSeconds, std::move(events));
}

void LocalAdsNetwork::Flush() const {
    // Waiting for the last event covers them all, and leaves the future valid for the next Post to
    // chain to.
    if (_lastEvent.valid()) _lastEvent.wait();
}

// Events are few, so each has a thread of its own, which first waits for the one before.
void LocalAdsNetwork::Post(std::function<void()> event) {
    if (!event) return;
    // The old future moves into the new task before the assignment, so Post itself does not block.
    // After events A, B and C, C waits for B, which has waited for A.
    _lastEvent = std::async(std::launch::async, [previous = std::move(_lastEvent), event = std::move(event)]() mutable {
        if (previous.valid()) previous.get();
        Log::Guard(event);
    });
}

}  // namespace Platform
