#include <fmt/core.h>

#include "cardgame/signals.h"
#include "freecell/rules/freecell_user_data.h"
#include "freecell/table/freecell_settings_content.h"
#include "screens_harness.h"

namespace Solitaire::FreeCell {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

class ScreensSettingsTest : public Testing::FreeCellScreensHarness {
public:
    ScreensSettingsTest() {
        const auto hear = [this]<class Signal>(std::string (*describe)(const Signal&)) {
            SignalHub::Bind<Signal>([this, describe](const Signal& signal) { trace.push_back(describe(signal)); },
                                    true);
        };
        hear(+[](const ButtonPressedSignal& s) { return "button " + s.buttonName; });
        hear(+[](const LayoutDirectionChangedSignal& s) { return fmt::format("layout {}", int(s.layoutDirection)); });
        hear(+[](const ScreenOrientationChangedSignal& s) { return fmt::format("screen {}", int(s.orientation)); });
        hear(+[](const ShowTimerChangedSignal& s) { return fmt::format("timer {}", s.isShow); });
        hear(+[](const GameAssistantChangedSignal& s) { return fmt::format("assistant {}", s.enable); });
    }

    // The number of saves of each record so far.
    std::pair<int, int> Saves() const { return {common.Version, freecell.Version}; }

    CommonUserData& common = Record<CommonUserData>();
    FreeCellUserData& freecell = Record<FreeCellUserData>();
};

TEST_F(ScreensSettingsTest, TheRowsShowTheRecordsAndFireNothingForThem) {
    freecell.enableAutoMoveCards = false;
    freecell.enableShowTimer = false;
    freecell.layoutDirection = LayoutDirection::Left;
    common.orientation = ScreenOrientation::Landscape;
    common.singleTapToMove = false;
    common.soundEffectsVolume = 0.3f;
    BuildUI();
    Open("setting");

    EXPECT_THAT(trace, ElementsAre("button setting"));
    EXPECT_EQ(Saves(), std::pair(0, 0));
    EXPECT_EQ(TextOf("Auto move/State"), "Off");
    EXPECT_EQ(TextOf("Show timer/State"), "Off");
    EXPECT_EQ(TextOf("Tap to move/State"), "Off");
    EXPECT_EQ(TextOf("Game assistant/State"), "On");
    EXPECT_EQ(TextOf("Sound effects/Value"), "30%");
    EXPECT_EQ(audio->volume, 1) << "the sound system had its volume from the start";
    // A chosen option cannot be chosen again.
    for (const char* chosen : {"Screen orientation/Landscape", "Free cells and foundations/Left"}) {
        EXPECT_FALSE(Find(chosen).Find<UI::Button>()->interactable) << chosen;
    }
}

TEST_F(ScreensSettingsTest, EachRowWritesAndSavesItsRecordAndFiresItsSignalAndName) {
    struct Case {
        const char* control;
        std::function<bool(const CommonUserData&, const FreeCellUserData&)> isWritten;
        bool isFreeCells;  // or the shared record
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {"Auto move", [](auto&, auto& f) { return !f.enableAutoMoveCards; }, true, {}},
        {"Free cells and foundations/Left",
         [](auto&, auto& f) { return f.layoutDirection == LayoutDirection::Left; },
         true,
         {"layout 0", "button setting_layout_direction"}},
        {"Free cells and foundations/Right",
         [](auto&, auto& f) { return f.layoutDirection == LayoutDirection::Right; },
         true,
         {"layout 1", "button setting_layout_direction"}},
        {"Screen orientation/Portrait",
         [](auto& c, auto&) { return c.orientation == ScreenOrientation::Portrait; },
         false,
         {"screen 0", "button setting_screen_orientation"}},
        {"Tap to move", [](auto& c, auto&) { return !c.singleTapToMove; }, false, {"button setting_tap_to_move"}},
        {"Show timer",
         [](auto&, auto& f) { return !f.enableShowTimer; },
         true,
         {"timer false", "button setting_show_timer"}},
        {"Game assistant", [](auto&, auto& f) { return !f.enableGameAssistant; }, true, {"assistant false"}},
        {"Win animation", [](auto& c, auto&) { return !c.winGameAnimation; }, false, {}},
        {"Hide the bars on a tap",
         [](auto& c, auto&) { return !c.autoHideBottomBar; },
         false,
         {"button setting_auto_hide_bottom_bar"}},
    };
    BuildUI();
    OpenSheet("setting_tab_setting");
    for (const Case& row : cases) {
        SCOPED_TRACE(row.control);
        const auto [commonSaves, freecellSaves] = Saves();
        Open(row.control);
        EXPECT_TRUE(row.isWritten(common, freecell));
        EXPECT_EQ(Saves(), std::pair(commonSaves + !row.isFreeCells, freecellSaves + row.isFreeCells));
        EXPECT_THAT(std::exchange(trace, {}), ElementsAreArray(row.heard));
    }
}

TEST_F(ScreensSettingsTest, TheVolumeIsHeardAtOnceAndSavedOnceItHasRested) {
    BuildUI();
    OpenSheet("setting_tab_setting");
    auto& slider = *Find("Sound effects/Slider").Find<UI::Slider>();
    slider.SetValue(0.4f);
    RunSeconds(1.5);
    slider.SetValue(0.6f);
    RunSeconds(1.5);
    EXPECT_EQ(audio->volume, 0.6f);
    EXPECT_EQ(common.Version, 0);
    RunSeconds(0.6);
    EXPECT_EQ(common.Version, 1);
    EXPECT_FLOAT_EQ(common.soundEffectsVolume, 0.6f);
    EXPECT_THAT(trace, IsEmpty());
}

TEST_F(ScreensSettingsTest, TheTimerShowsExactlyWhileItsSettingIsOnWhateverTheSignalSays) {
    BuildUI();
    EXPECT_EQ(&*Locator<FreeCellUIController>::Instance(), &*ui);
    EXPECT_TRUE(IsShown("Timer"));

    OpenSheet("setting_tab_setting");
    Open("Show timer");
    EXPECT_FALSE(IsShown("Timer"));

    // Only the record counts.
    SignalHub::Fire(ShowTimerChangedSignal(true));
    RunFrames();
    EXPECT_FALSE(IsShown("Timer"));
    freecell.enableShowTimer = true;
    SignalHub::Fire(ShowTimerChangedSignal(false));
    RunFrames();
    EXPECT_TRUE(IsShown("Timer"));
}

TEST_F(ScreensSettingsTest, ATimerSwitchedOffBeforeTheTableIsBuiltStartsHidden) {
    freecell.enableShowTimer = false;
    BuildUI();
    EXPECT_FALSE(IsShown("Timer"));
    EXPECT_TRUE(IsShown("Game number"));
}

}  // namespace
}  // namespace Solitaire::FreeCell
