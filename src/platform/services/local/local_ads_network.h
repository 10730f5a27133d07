// The stand-in of the ads network. Nothing leaves the machine: every ad is a plain panel marked as a test ad. Like a
// real network it raises its events off the main thread, one at a time and in order.
//
// main() or a test makes it, best before the world.
#pragma once

#include <future>

#include "platform/core/handle.h"
#include "platform/services/ads_network.h"

namespace Platform {

class LocalAdsNetwork final : public AdsNetwork, public Trackable {
public:
    // How long a rewarded ad must stay open. Its reward comes when it is closed, so nothing starts behind the panel.
    static constexpr int kRewardSeconds = 5;

    void Initialize(std::function<void()> onComplete) override;
    std::unique_ptr<Ad> CreateInterstitial(const std::string& adUnitId, AdEvents events) override;
    std::unique_ptr<Ad> CreateRewarded(const std::string& adUnitId, AdEvents events) override;

    // Waits until every event that is due has been raised, so that a test on a stepped clock is repeatable.
    void Flush() const;

    int loadsToFail = 0;           // the next so many, of either kind
    bool withholdsReward = false;  // even from a player who has waited

private:
    class LocalAd;

    void Post(std::function<void()> event);

    Handle<Trackable> _panel;      // while an ad is on the screen
    std::future<void> _lastEvent;  // waited for when this network goes
};

}  // namespace Platform
