// A game's interface on its own, without a game: its bars, sheets and dialogs over the records of a fresh player, with
// a sound system that only takes notes.
#pragma once

#include "persistence/data_system.h"
#include "platform/services/local/local_services.h"
#include "shell/audio/audio_system.h"
#include "support/table_harness.h"

namespace Testing {

struct NotedAudio final : GameCore::IAudioSystem {
    float EffectVolume() const override { return volume; }
    void SetEffectVolume(float value) override { volume = value; }
    void Initialize(GameCore::AudioList) override {}
    void PlayEffect(std::string_view) override {}

    float volume = 1;
};

// UIController is the game's, with its `static UIController& Build(Object&)`; the game's records come from its types.
template <class UIController>
class ScreensHarness : public TableHarness {
public:
    explicit ScreensHarness(const GameCore::TypeModule& gameTypes) {
        ProvideRecords(gameTypes);
        Solitaire::Locator<GameCore::IAudioSystem>::Set(audio);
    }

    // Builds the interface, and gives its creation a frame.
    UIController& BuildUI() {
        world.Build([&] { ui = &UIController::Build(Platform::Object::Create("UI")); });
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
    Platform::Handle<UIController> ui;
};

}  // namespace Testing
