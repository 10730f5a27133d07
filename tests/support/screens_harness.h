// A game's interface on its own, without a game: its bars, sheets and dialogs over the records of a fresh player, with
// a sound system that only takes notes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "cardgame/signals.h"
#include "cardgame/ui/common_user_data.h"
#include "cardgame/ui/kit.h"
#include "persistence/data_system.h"
#include "persistence/mem_cache.h"
#include "platform/core/application.h"
#include "platform/services/local/local_services.h"
#include "shell/audio/audio_system.h"
#include "shell/config/config_records.h"
#include "support/table_harness.h"

namespace Testing {

struct NotedAudio final : GameCore::IAudioSystem {
    float EffectVolume() const override { return volume; }
    void SetEffectVolume(float value) override { volume = value; }
    void Initialize(GameCore::AudioList) override {}
    void PlayEffect(std::string_view) override {}

    float volume = 1;
};

// A row of a settings page, and what a tap on it should do.
template <class GameRecord>
struct SettingsRow {
    const char* control;
    std::function<bool(const Solitaire::CommonUserData&, const GameRecord&)> isWritten;
    bool isGames;  // or the shared record's
    std::vector<std::string> heard;
};

// The rows of the shared record, on either game's page.
template <class GameRecord>
std::vector<SettingsRow<GameRecord>> CommonSettingsRows() {
    using Solitaire::ScreenOrientation;
    return {
        {"Screen orientation/Portrait",
         [](auto& c, auto&) { return c.orientation == ScreenOrientation::Portrait; },
         false,
         {"screen 0", "button setting_screen_orientation"}},
        {"Tap to move", [](auto& c, auto&) { return !c.singleTapToMove; }, false, {"button setting_tap_to_move"}},
        {"Win animation", [](auto& c, auto&) { return !c.winGameAnimation; }, false, {}},
        {"Hide the bars on a tap",
         [](auto& c, auto&) { return !c.autoHideBottomBar; },
         false,
         {"button setting_auto_hide_bottom_bar"}},
    };
}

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

    // Notes a signal in the trace, as the description puts it, the moment it is fired.
    template <class Signal>
    void Hear(std::string (*describe)(const Signal&)) {
        Solitaire::SignalHub::Bind<Signal>(
            [this, describe](const Signal& signal) { trace.push_back(describe(signal)); }, true);
    }

    // The signals of the settings rows that both games have.
    void HearSettings() {
        using namespace Solitaire;
        Hear(+[](const ButtonPressedSignal& s) { return "button " + s.buttonName; });
        Hear(+[](const LayoutDirectionChangedSignal& s) { return fmt::format("layout {}", int(s.layoutDirection)); });
        Hear(+[](const ScreenOrientationChangedSignal& s) { return fmt::format("screen {}", int(s.orientation)); });
        Hear(+[](const ShowTimerChangedSignal& s) { return fmt::format("timer {}", s.isShow); });
        Hear(+[](const GameAssistantChangedSignal& s) { return fmt::format("assistant {}", s.enable); });
    }

    // Taps each row in turn, on a page that is open: it writes and saves its record alone and fires what it names.
    // The trace has heard HearSettings.
    template <class GameRecord>
    void ExpectEachRowWrites(const GameRecord& game, const std::vector<SettingsRow<GameRecord>>& rows) {
        const auto& common = Solitaire::Record<Solitaire::CommonUserData>();
        for (const SettingsRow<GameRecord>& row : rows) {
            SCOPED_TRACE(row.control);
            const int commonSaves = common.Version;
            const int gameSaves = game.Version;
            Open(row.control);
            EXPECT_TRUE(row.isWritten(common, game));
            EXPECT_EQ(common.Version, commonSaves + !row.isGames);
            EXPECT_EQ(game.Version, gameSaves + row.isGames);
            EXPECT_THAT(std::exchange(trace, {}), testing::ElementsAreArray(row.heard));
        }
    }

    void Open(const std::string& path) {
        Tap(path);
        RunSeconds(0.6);
    }

    // Opens the settings sheet at a tab, and forgets what was heard on the way.
    void OpenSettings(const char* tab = "setting_tab_setting") {
        Open("setting");
        Open(tab);
        trace.clear();
    }

    // What tells one build's about page from the other's.
    struct AboutPage {
        std::string title;     // the game's name, as the page and its version line show it
        std::string mailTag;   // the build's code at the head of each mail's subject
        int seed;              // a game's number, once one is known
        std::string storeUrl;  // where the rate row goes, once there is a store page
    };

    // The about page names the build, and its rows send mails whose subjects carry the build's code, the game's number
    // once there is one, and the version; the rate row goes nowhere until there is a store page. The trace hears the
    // buttons as HearSettings puts them.
    void ExpectTheAboutPageNamesTheBuildAndTagsItsMails(const AboutPage& page) {
        using testing::ElementsAre;
        Solitaire::Record<Solitaire::AppInfos>().playStoreUrl = "";
        BuildUI();
        OpenSettings("setting_tab_about");
        const std::string version(Application::Version());
        EXPECT_EQ(TextOf("About page/Name"), page.title);
        EXPECT_EQ(TextOf("About page/Version"), "Brimvale - " + page.title + " " + version + " (7)");

        Open("setting_about_rate");  // nowhere to go yet
        Open("setting_about_reportbug");
        GameCore::MemCache::Set("game_seed", page.seed, 60);
        Open("setting_about_reportbug");
        Open("setting_about_requestfeature");
        Solitaire::Record<Solitaire::AppInfos>().playStoreUrl = page.storeUrl;
        Open("setting_about_rate");

        const std::string mail = "mailto:?to=support%40brimvale.example&subject=%5B" + page.mailTag + "%20";
        const std::string seed = std::to_string(page.seed);
        EXPECT_THAT(window.openedUrls,
                    ElementsAre(mail + "%230%20-%20" + version + "%287%29%5D%20Bug%20Report&body=",
                                mail + "%23" + seed + "%20-%20" + version + "%287%29%5D%20Bug%20Report&body=",
                                mail + "-%20" + version + "%287%29%5D%20Feature%20Request&body=", page.storeUrl));
        EXPECT_THAT(trace, ElementsAre("button setting_about_rate", "button setting_about_reportbug",
                                       "button setting_about_reportbug", "button setting_about_requestfeature",
                                       "button setting_about_rate"));
        EXPECT_FALSE(IsShown("Email picker"));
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
