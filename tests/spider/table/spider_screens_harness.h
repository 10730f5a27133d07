// The Spider interface on its own, without a game: its bars, sheets and dialogs over the records of a fresh player,
// with a sound system and an ads system that only take notes.
#pragma once

#include <algorithm>

#include "ads/ads_system.h"
#include "spider/rules/spider_types.h"
#include "spider/table/spider_ui_controller.h"
#include "support/screens_harness.h"

namespace Testing {

struct NotedAds final : GameCore::IAdsSystem {
    bool CanShowRewardedVideo() const override { return hasVideo; }
    std::optional<GameCore::RewardedVideoPlacement> RewardedVideoPlacementInfo(const std::string& id) const override {
        const auto placement = std::ranges::find(placements, id, &GameCore::RewardedVideoPlacement::id);
        if (placement == placements.end()) return std::nullopt;
        return *placement;
    }
    bool HitAndShowInterstitial(const std::string&, std::shared_ptr<GameCore::AdInterCallback>) override {
        return false;
    }
    void ShowRewardedVideo(std::shared_ptr<GameCore::AdRewardCallback> callback) override { shown = callback; }
    void ShowRewardedVideo(const std::string& id, std::shared_ptr<GameCore::AdRewardCallback> callback) override {
        shown = callback;
        shownPlacement = id;
    }

    // The player watches the video to its end.
    void Complete() const { shown->OnAdCompleted(GameCore::RewardAdCallbackData{}); }

    bool hasVideo = false;
    std::vector<GameCore::RewardedVideoPlacement> placements;
    std::shared_ptr<GameCore::AdRewardCallback> shown;
    std::string shownPlacement;
};

class SpiderScreensHarness : public ScreensHarness<Solitaire::Spider::SpiderUIController> {
public:
    SpiderScreensHarness() : ScreensHarness(Solitaire::Spider::SpiderTypes()) {}
};

}  // namespace Testing
