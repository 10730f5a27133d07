// Stand-ins for the services that the listener jobs talk to: the two analytics services, which note each event as a
// line, and a speaker that notes each sound it is asked to play.
#pragma once

#include <fmt/format.h>

#include "cardgame/signals.h"
#include "platform/services/analytics.h"
#include "platform/services/social.h"
#include "shell/audio/audio_system.h"
#include "support/sandbox.h"

namespace Testing {

// As in: tutorial_step_2 isWin="1" level=3 time=1.5
inline std::string EventLine(std::string_view name, const Platform::EventParameters& parameters) {
    std::string line(name);
    for (const auto& [key, value] : parameters) {
        const char* quote = std::holds_alternative<std::string>(value) ? "\"" : "";
        line += fmt::format(" {}={}{}{}", key, quote,
                            std::visit([](const auto& v) { return fmt::format("{}", v); }, value), quote);
    }
    return line;
}

struct Reports final : Platform::Analytics {
    void LogEvent(std::string_view name, const Platform::EventParameters& parameters) override {
        events.push_back(EventLine(name, parameters));
    }
    void SetUserProperty(std::string_view name, std::string_view value) override {
        properties.push_back(fmt::format("{}={}", name, value));
    }
    Lines events, properties;
};

struct SocialReports final : Platform::Social {
    void Init() override {}
    bool IsInitialized() const override { return true; }
    void ActivateApp() override {}
    void LogAppEvent(std::string_view name, const Platform::EventParameters& parameters) override {
        events.push_back(EventLine(name, parameters));
    }
    Lines events;
};

struct Speaker final : GameCore::IAudioSystem {
    float EffectVolume() const override { return 1; }
    void SetEffectVolume(float) override {}
    void Initialize(GameCore::AudioList) override {}
    void PlayEffect(std::string_view name) override { played.emplace_back(name); }
    Lines played;
};

// Both analytics services, which must have been told the same.
struct BothReports {
    // What they were told since the last time.
    Lines TakeEvents() {
        EXPECT_EQ(social.events, analytics.events);
        social.events.clear();
        return std::exchange(analytics.events, {});
    }

    Reports analytics;
    SocialReports social;
};

// Fires, twice within the frame, each signal that both games give a sound; and those sounds, each to be played once.
inline void FireEachTableSoundSignalTwice() {
    using namespace Solitaire;
    const auto twice = [](auto signal) {
        SignalHub::Fire(signal);
        SignalHub::Fire(signal);
    };
    twice(TapCardSignal{});
    twice(TapCardFailedSignal{});
    twice(DropCardSignal{});
    twice(DealCardSignal{});
    twice(DealCardFailedSignal{});
    twice(OutOfMovesSignal{});
    twice(WinGameSignal{});
    twice(EndGameAnim1Signal{});
    twice(ButtonPressedSignal{});
}
inline const Lines kTableSounds = {"card_pickup", "card_tap_failed",  "card_drop",
                                   "card_deal",   "card_deal_failed", "out_of_moves",
                                   "win_game",    "win_game_anim_1",  "generic_button"};

}  // namespace Testing
