/*
 * Checks the settings sheet against the two records behind it, the common one and FreeCell's own:
 * what the rows show, what they write and save, and which signals they fire. A test usually sets
 * the records first, then builds the interface and opens the sheet, and at the end compares the
 * texts, the traced signals and the save counts. The timer tests also follow a setting out to the
 * table.
 */
#include "cardgame/signals.h"
#include "freecell/rules/freecell_user_data.h"
#include "freecell/table/freecell_settings_content.h"
#include "screens_harness.h"

namespace Solitaire::FreeCell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ScreensSettingsTest : public Testing::FreeCellScreensHarness {
public:
    // Listening starts before a test builds the interface, so a signal fired while the rows are
    // being filled would show up in the trace too.
    ScreensSettingsTest() { HearSettings(); }

    // The number of saves of each record so far.
    std::pair<int, int> Saves() const { return {common.Version, freecell.Version}; }

    // References, not copies: tests set the starting values through them and see through them what
    // the rows wrote.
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
    // Setting the fields directly is no save, so both counts still stand at 0 unless opening the
    // sheet saved something.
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
    // Each entry names a row, tests the records for the value it should write and lists what
    // should be heard.
    std::vector<Testing::SettingsRow<FreeCellUserData>> rows = {
        {"Auto move", [](auto&, auto& f) { return !f.enableAutoMoveCards; }, true, {}},
        {"Free cells and foundations/Left",
         [](auto&, auto& f) { return f.layoutDirection == LayoutDirection::Left; },
         true,
         {"layout 0", "button setting_layout_direction"}},
        {"Free cells and foundations/Right",
         [](auto&, auto& f) { return f.layoutDirection == LayoutDirection::Right; },
         true,
         {"layout 1", "button setting_layout_direction"}},
        {"Show timer",
         [](auto&, auto& f) { return !f.enableShowTimer; },
         true,
         {"timer false", "button setting_show_timer"}},
        {"Game assistant", [](auto&, auto& f) { return !f.enableGameAssistant; }, true, {"assistant false"}},
    };
    std::ranges::copy(Testing::CommonSettingsRows<FreeCellUserData>(), std::back_inserter(rows));
    BuildUI();
    OpenSettings("setting_tab_setting");
    ExpectEachRowWrites(freecell, rows);
}

TEST_F(ScreensSettingsTest, TheVolumeIsHeardAtOnceAndSavedOnceItHasRested) {
    BuildUI();
    OpenSettings("setting_tab_setting");
    auto& slider = *Find("Sound effects/Slider").Find<UI::Slider>();
    slider.SetValue(0.4f);
    RunSeconds(1.5);
    slider.SetValue(0.6f);
    // The second change restarts the wait. By now 3 seconds have passed since the first change but
    // only 1.5 since the second, and nothing is saved yet; 0.6 seconds later there is one save,
    // with the last value.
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

    OpenSettings("setting_tab_setting");
    Open("Show timer");
    EXPECT_FALSE(IsShown("Timer"));

    // Only the record counts.
    SignalHub::Fire(ShowTimerChangedSignal(true));
    RunFrames();
    EXPECT_FALSE(IsShown("Timer"));
    freecell.enableShowTimer = true;
    // The signal says false while the record says true, and the timer must show: the signal only
    // prompts a fresh look at the record.
    SignalHub::Fire(ShowTimerChangedSignal(false));
    RunFrames();
    EXPECT_TRUE(IsShown("Timer"));
}

TEST_F(ScreensSettingsTest, ATimerSwitchedOffBeforeTheTableIsBuiltStartsHidden) {
    // No signal is fired here, so the interface has to read the setting while it is being built.
    freecell.enableShowTimer = false;
    BuildUI();
    EXPECT_FALSE(IsShown("Timer"));
    // FreeCell numbers its deals plainly, custom or not.
    ui->SetGameNumber(31999, GameType::Custom);
    EXPECT_EQ(TextOf("Game number"), "#31999");
}

}  // namespace
}  // namespace Solitaire::FreeCell
