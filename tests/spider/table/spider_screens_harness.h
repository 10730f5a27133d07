// The Spider interface on its own, without a game: its bars, sheets and dialogs over the records of a fresh player,
// with a sound system and an ads system that only take notes.
#pragma once

#include "ads/ads_system.h"
#include "persistence/data_system.h"
#include "platform/services/local/local_services.h"
#include "shell/audio/audio_system.h"
#include "spider/rules/spider_types.h"
#include "spider/table/spider_ui_controller.h"
#include "support/table_harness.h"

namespace Testing {

struct NotedAudio final : GameCore::IAudioSystem {
    float EffectVolume() const override { return volume; }
    void SetEffectVolume(float value) override { volume = value; }
    void Initialize(GameCore::AudioList) override {}
    void PlayEffect(std::string_view) override {}

    float volume = 1;
};

struct NotedAds final : GameCore::IAdsSystem {
    bool CanShowRewardedVideo() const override { return hasVideo; }
    std::optional<GameCore::RewardedVideoPlacement> RewardedVideoPlacementInfo(const std::string&) const override {
        return std::nullopt;
    }
    bool HitAndShowInterstitial(const std::string&, std::shared_ptr<GameCore::AdInterCallback>) override {
        return false;
    }
    void ShowRewardedVideo(std::shared_ptr<GameCore::AdRewardCallback> callback) override { shown = callback; }
    void ShowRewardedVideo(const std::string&, std::shared_ptr<GameCore::AdRewardCallback> callback) override {
        shown = callback;
    }

    // The player watches the video to its end.
    void Complete() const { shown->OnAdCompleted(GameCore::RewardAdCallbackData{}); }

    bool hasVideo = false;
    std::shared_ptr<GameCore::AdRewardCallback> shown;
};

class SpiderScreensHarness : public TableHarness {
public:
    SpiderScreensHarness() {
        using namespace Solitaire;
        Testing::ProvideRecords(Spider::SpiderTypes());
        Locator<GameCore::IAudioSystem>::Set(audio);
    }

    // Builds the interface, and gives its creation a frame.
    Solitaire::Spider::SpiderUIController& BuildUI() {
        world.Build([&] { ui = &Solitaire::Spider::SpiderUIController::Build(Platform::Object::Create("UI")); });
        RunFrames();
        return *ui;
    }

    void Open(const std::string& path) {
        Tap(path);
        RunSeconds(0.6);
    }

    Platform::Box BoxOf(const std::string& path) const {
        return Platform::UI::RectTransform::Of(Find(path)).OnScreen().box;
    }

    void ExpectTouchable(const std::string& path) const {
        const Platform::Box box = BoxOf(path);
        EXPECT_TRUE(Platform::Box({-1, -1}, Screen::Size() + 1.f).Overlap(box) == box) << path;
        EXPECT_GE(std::min(box.Size().x, box.Size().y), 44) << path;
    }

    Platform::LocalServices services{{.versionCode = 7}};
    std::shared_ptr<NotedAudio> audio = std::make_shared<NotedAudio>();
    Platform::Handle<Solitaire::Spider::SpiderUIController> ui;
};

}  // namespace Testing
