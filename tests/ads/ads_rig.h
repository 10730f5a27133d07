// The ads system as the boot jobs build it from a text, and a network whose every event the test raises by hand.
#pragma once

#include <fmt/core.h>

#include "ads/ads_jobs.h"
#include "ads/ads_system.h"
#include "framework/locator.h"
#include "platform/core/clock.h"
#include "platform/services/ads_network.h"
#include "shell/config/remote_config.h"
#include "support/sandbox.h"

namespace Testing {

using namespace GameCore;

// Answers nothing by itself: Initialize stores its callback, Load and Show of an ad only write a
// line to the call log, and the test plays the network's part through completions and the events
// in units.
class ScriptedNetwork final : public Platform::AdsNetwork {
public:
    // The latest ad of one ad unit.
    struct Unit {
        void Load() {
            // The flag goes up before the event, so that a handler asking IsLoaded from within it
            // already sees a loaded ad.
            isLoaded = true;
            events.onLoaded();
        }

        Platform::AdEvents events;
        bool isLoaded = false;
    };

    void Initialize(std::function<void()> onComplete) override {
        // The exchange uses the flag up, so one Initialize throws and the next works. It throws
        // before the callback is stored, so a broken adapter takes no place in completions.
        if (std::exchange(isBroken, false)) throw std::runtime_error("broken network");
        completions.push_back(std::move(onComplete));
    }

    std::unique_ptr<Platform::Ad> CreateInterstitial(const std::string& id, Platform::AdEvents events) override {
        return Create(id, std::move(events));
    }

    std::unique_ptr<Platform::Ad> CreateRewarded(const std::string& id, Platform::AdEvents events) override {
        return Create(id, std::move(events));
    }

    Lines TakeCalls() { return std::exchange(_calls, {}); }

    bool isBroken = false;  // for one Initialize
    std::vector<std::function<void()>> completions;
    // Keyed by ad unit id. References to a map's entries stay valid as others are added, so a test
    // may hold a Unit across reloads.
    std::map<std::string, Unit> units;

private:
    // Looks its unit up by id each time, so an older ad of the same id reports the state of the
    // latest one.
    struct ScriptedAd final : Platform::Ad {
        ScriptedAd(ScriptedNetwork& network, std::string id) : network(network), id(std::move(id)) {}

        void Load(const Platform::AdRequest& request) override {
            network._calls.push_back("load " + id);
            // One line for the whole request: with the devices "phone" and "tablet", unit "i"
            // gives "load i for phone for tablet".
            for (const std::string& device : request.testDeviceIds) network._calls.back() += " for " + device;
        }

        bool IsLoaded() const override { return network.units.at(id).isLoaded; }

        void Show() override {
            network._calls.push_back("show " + id);
            // Showing uses the ad up; the unit counts as loaded again only after the test calls
            // Load.
            network.units.at(id).isLoaded = false;
        }

        ScriptedNetwork& network;
        std::string id;
    };

    std::unique_ptr<Platform::Ad> Create(const std::string& id, Platform::AdEvents events) {
        // Overwrites the entry in place: the new ad's events replace the old ones and isLoaded
        // falls back to false.
        units[id] = {std::move(events)};
        return std::make_unique<ScriptedAd>(*this, id);
    }

    Lines _calls;
};

// Base is the test fixture to build on; it must bring the trace that the ears write to.
template <class Base>
struct AdsRig : Base {
    void BootWith(const std::optional<std::string>& text) {
        const auto remoteConfig = std::make_shared<Solitaire::RemoteConfig>();
        // Without a text the "ads" entry is not added at all, which is a different case from an
        // empty text.
        if (text) remoteConfig->AddDefaultData("ads", *text);
        Locator<Solitaire::RemoteConfig>::Set(remoteConfig);
        std::make_shared<Solitaire::InitAdsSystemJob>()->Run();
    }

    static AdsSystem& Ads() { return dynamic_cast<AdsSystem&>(*Locator<IAdsSystem>::Instance()); }

    // Records that note all they hear in the trace.
    std::shared_ptr<AdInterCallback> InterstitialEar() {
        auto ear = Ear<AdInterCallback>();
        ear->OnAdClicked.Add(Noting("clicked"));
        return ear;
    }

    std::shared_ptr<AdRewardCallback> RewardedEar() {
        auto ear = Ear<AdRewardCallback>();
        ear->OnAdFailedToShow.Add(Noting("failed to show"));
        ear->OnAdCanceled.Add(Noting("canceled"));
        // Puts the reward in front of the usual note, as in "earned 2.5 'gem' at gift by A".
        ear->OnAdCompleted.Add([this](const RewardAdCallbackData& ad) {
            Noting(fmt::format("earned {} '{}'", ad.rewardQuantity, ad.rewardId))(ad);
        });
        return ear;
    }

    Lines TakeTrace() { return std::exchange(this->trace, {}); }

private:
    Platform::Callback<const AdCallbackData&> Noting(std::string what) {
        // Copies the words, since the callback outlives this call, but holds the rig by pointer,
        // so the rig must outlive the ear.
        return [=, this](const AdCallbackData& ad) {
            this->trace.push_back(fmt::format("{} at {} by {}", what, ad.placementId, ad.adapterName));
        };
    }

    template <class Record>
    std::shared_ptr<Record> Ear() {
        auto ear = std::make_shared<Record>();
        ear->OnAdLoaded.Add(Noting("loaded"));
        ear->OnAdFailedToLoad.Add(Noting("failed to load"));
        ear->OnAdShown.Add(Noting("shown"));
        ear->OnAdClosed.Add(Noting("closed"));
        return ear;
    }
};

// Pieces of a configuration text. An adapter "A" has the ad units "A inter" and "A reward".
inline std::string Adapter(const std::string& name, bool enable = true) {
    // Doubled braces come out as single ones. The ids are given for android alone, so an app
    // running as iOS finds none here.
    return fmt::format(R"({{"$type": "Solitaire.AdmobAdapter", "name": "{0}", "enable": {1},
                           "android": {{"interstitialId": "{0} inter", "rewardedVideoId": "{0} reward"}}}})",
                       name, enable);
}

inline std::string Condition(const std::string& kind, const std::string& member, int value, bool enable = true) {
    // Condition("Placement", "hitCount", 9) gives {"$type": "GameCore.PlacementCondition",
    // "enable": true, "hitCount": 9}.
    return fmt::format(R"({{"$type": "GameCore.{}Condition", "enable": {}, "{}": {}}})", kind, enable, member, value);
}

// The string fields go into the text as they are, each as the inside of a JSON array: retries "1,
// 3" becomes [1, 3] and an empty one []. A test can thus put in pieces of the wrong kind. The
// conversion lets it be passed straight to BootWith and Start.
struct AdsText {
    operator std::optional<std::string>() const {
        return fmt::format(R"({{
            "enable": {}, "delayLoadAdTime": {}, "retryIntervals": [{}], "adsAdapters": [{}],
            "interstitialGlobalConditions": [{}],
            "interstitialPlacements": [{{"id": "new_game", "enable": true, "conditions": [{}]}},
                                       {{"id": "end_turn", "enable": true, "conditions": [{}]}},
                                       {{"id": "unused", "enable": false}}],
            "rewardedVideoPlacements": [{{"id": "gift", "enable": false, "rewardId": "gem", "rewardQuantity": 2.5}}]}})",
                           enable, delay, retries, adapters, global, newGame, endTurn);
    }

    bool enable = true;
    double delay = 0;
    std::string retries;
    std::string adapters = Adapter("A");
    std::string global, newGame, endTurn;  // conditions
};

struct ScriptedAdsRig : AdsRig<FrameSandbox> {
    // Counts sixty frames to the second and drops a part of a frame: 0.5 gives 30 frames.
    void RunSeconds(double seconds) { RunFrames(static_cast<int>(seconds * 60)); }

    // As far as the first load calls.
    void Start(const std::optional<std::string>& text) {
        BootWith(text);
        // Takes the list out before calling, so that an Initialize made meanwhile lands in a fresh
        // list and a second Start does not answer the old ones again.
        for (const auto& complete : std::exchange(network.completions, {})) complete();
        RunSeconds(1);
    }

    void StartLoaded(const AdsText& text) {
        Start(text);
        for (auto& [id, unit] : network.units) unit.Load();
        RunFrames();
        // Drops the load lines, so that a test's first TakeCalls shows only what it caused itself.
        network.TakeCalls();
    }

    // The player closes the ad, and the next one arrives.
    void CloseAndReload(ScriptedNetwork::Unit& unit) {
        // The frames in between let the system hear of the closing and ask for its next ad; only
        // then does Load act on that new ad, which has taken over the same entry.
        unit.events.onClosed();
        RunFrames();
        unit.Load();
        RunFrames();
    }

    // Throws when adapter A has not created the unit, for instance because ads are off.
    ScriptedNetwork::Unit& Interstitial() { return network.units.at("A inter"); }
    ScriptedNetwork::Unit& Rewarded() { return network.units.at("A reward"); }

    ScriptedNetwork network;
};

}  // namespace Testing
