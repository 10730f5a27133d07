// The reasons to spare the player an interstitial. One is shown only when every condition agrees. Their counters and
// clocks are preferences, so that restarting the game does not reset them. Main thread only.
#pragma once

#include <any>
#include <map>
#include <string>

#include "ads/ad_callbacks.h"
#include "persistence/json_node.h"

namespace GameCore {

class ICondition : public Serializable, public Platform::Trackable {
public:
    using InitData = std::map<std::string, std::any>;
    static constexpr const char* kInterstitialCallback = "interstitialCallback";    // an AdInterCallback*
    static constexpr const char* kRewardedVideoCallback = "rewardedVideoCallback";  // an AdRewardCallback*
    static constexpr const char* kPlacementId = "placementId";  // a std::string; global conditions get none

    // Once, at boot. An entry of the wrong kind throws.
    virtual void Init(const InitData& data) = 0;

    // A dry run asks without counting.
    virtual bool IsQualified(bool dryRun) = 0;

    // One line for the debug report of a hit.
    virtual std::string Info() = 0;

    void MapFields(JsonNode& json) override { json.Field("enable", enable); }

    bool enable = false;
};

// At most so many interstitials in a UTC day. The day turns only at a start, never during a session.
class CappingCondition final : public ICondition {
public:
    void Init(const InitData& data) override;
    bool IsQualified(bool dryRun) override;
    std::string Info() override;
    void MapFields(JsonNode& json) override;

    int maxAdsPerDay = 0;
};

// A gap after every ad, rewarded ones included.
class PacingCondition final : public ICondition {
public:
    void Init(const InitData& data) override;
    bool IsQualified(bool dryRun) override;
    std::string Info() override;
    void MapFields(JsonNode& json) override;

    int minutesPerAd = 0;
};

// None in a new player's first hours.
class FTUECondition final : public ICondition {
public:
    void Init(const InitData& data) override;
    bool IsQualified(bool dryRun) override;
    std::string Info() override;
    void MapFields(JsonNode& json) override;

    int preventInHours = 0;
};

// Only from a placement's hitCount-th request since its last ad. As a global condition it takes all placements for one.
class PlacementCondition final : public ICondition {
public:
    void Init(const InitData& data) override;
    bool IsQualified(bool dryRun) override;
    std::string Info() override;
    void MapFields(JsonNode& json) override;

    int hitCount = 0;
    std::string placementId;

private:
    std::string CountKey() const { return "Ads_Placement_TotalHit_" + placementId; }
};

// None in the first minutes of a session.
class SessionTimeCondition final : public ICondition {
public:
    void Init(const InitData& data) override;
    bool IsQualified(bool dryRun) override;
    std::string Info() override;
    void MapFields(JsonNode& json) override;

    int preventMinutes = 0;
    int startupTime = 0;  // minutes since 1970
};

// A flag as the debug report writes it.
constexpr const char* FlagText(bool flag) {
    return flag ? "True" : "False";
}

}  // namespace GameCore
