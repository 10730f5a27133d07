// What the game asks of an advertising network. Calls are for the main thread only. Events come back on another, so a
// handler does little but pass them on.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/outside_service.h"

namespace Platform {

struct AdRequest {
    std::vector<std::string> testDeviceIds;  // devices that are only ever served test ads
};

// Any handler may be left empty.
struct AdEvents {
    std::function<void()> onLoaded;
    std::function<void(const std::string& message)> onFailedToLoad;
    std::function<void()> onOpening;
    std::function<void()> onLeavingApplication;  // interstitials only: the player has followed the ad's link
    std::function<void()> onFailedToShow;        // rewarded ads only
    std::function<void()> onEarnedReward;        // rewarded ads only, before onClosed
    std::function<void()> onClosed;
};

// One full-screen ad, good for one showing. Destroying it gives it up, and may be left until the network has gone.
class Ad {
public:
    virtual ~Ad() = default;

    virtual void Load(const AdRequest& request) = 0;

    // From a successful load until it is shown.
    virtual bool IsLoaded() const = 0;

    virtual void Show() = 0;
};

class AdsNetwork : public OutsideService<AdsNetwork> {
public:
    virtual void Initialize(std::function<void()> onComplete) = 0;

    virtual std::unique_ptr<Ad> CreateInterstitial(const std::string& adUnitId, AdEvents events) = 0;
    virtual std::unique_ptr<Ad> CreateRewarded(const std::string& adUnitId, AdEvents events) = 0;
};

}  // namespace Platform
