/*
 * Runs a sample table's interface frame by frame and checks what a player would see and touch:
 * where bars, sheets and dialogs land in windows of many shapes, and which control answers a tap,
 * a drag or the back key. The fixture builds the table once per test, and its helpers press
 * buttons, let slides finish and measure boxes on the screen. Callbacks and signals write words
 * into the shared trace, so a test can compare which of them ran, how often and in what order.
 * Waiting times matter throughout: some checks need everything at rest, others step in while
 * something is still moving.
 */
#include "cardgame/signals.h"
#include "cardgame/ui/back_key_signal_bus.h"
#include "cardgame/ui/widgets.h"
#include "shell/prompts/standard_dialog.h"
#include "shell/prompts/toast_notification.h"
#include "support/sample_table.h"
#include "support/table_harness.h"

namespace Solitaire {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HudTest : public Testing::TableHarness, public Testing::SampleTable {
public:
    HudTest() {
        // The built table is assigned into the SampleTable base of this very object, which is how
        // the tests reach its controls by bare name. A frame then runs before anything is measured
        // or tapped.
        world.Build([&] { static_cast<SampleTable&>(*this) = Testing::BuildSampleTable(); });
        RunFrames();
    }

    // Taps and waits until the slide that follows is over. Tests that want to catch a movement
    // half-way use Tap and a few frames instead.
    void Open(const char* button) {
        Tap(button);
        RunSeconds(0.6);
    }

    // The interface has one standard dialog, so its texts are overwritten for each question and
    // must be set before Show. Calling this while the dialog is still leaving is allowed, and a
    // test below relies on it.
    void Ask(std::string cancel, StandardDialog::CallBack callback) {
        StandardDialog& dialog = *ui->standardDialog;
        dialog.title = "Warning!";
        dialog.content = "Quitting the game or restarting counts as a <b>loss</b> in statistics.";
        dialog.buttonAccept = "New Game";
        dialog.buttonCancel = std::move(cancel);
        dialog.Show(std::move(callback));
        RunSeconds(0.3);
    }

    // The callback holds a pointer to the fixture and writes to its trace when called, so it must
    // not be run after the test has ended.
    Callback<> Note(std::string what) {
        return [this, what] { trace.push_back(what); };
    }

    // The box is in screen pixels, so it can be compared with the window's size directly.
    Platform::Box BoxOf(const std::string& path) { return UI::RectTransform::Of(Find(path)).OnScreen().box; }
};

TEST_F(HudTest, EverythingFitsEveryShape) {
    // Cutting the box to the screen, with a pixel of slack, leaves it unchanged only if it lies
    // wholly inside. A box starting at x = -3 would be cut to -1 and no longer be equal.
    const auto expectOnScreen = [&](const std::string& path) {
        const Platform::Box box = BoxOf(path);
        EXPECT_TRUE(Platform::Box({-1, -1}, Screen::Size() + 1.f).Overlap(box) == box) << path;
    };
    // The shorter side counts: a button of 200 by 30 pixels fails, however wide it is.
    const auto expectTouchable = [&](const std::string& path) {
        expectOnScreen(path);
        EXPECT_GE(std::min(BoxOf(path).Size().x, BoxOf(path).Size().y), 44) << path;
    };

    // A low landscape window too, where the sheets must scroll.
    std::vector<glm::ivec2> shapes(std::begin(kShapes), std::end(kShapes));
    shapes.emplace_back(960, 540);
    for (const glm::ivec2 shape : shapes) {
        const std::string name = fmt::format("{}x{}", shape.x, shape.y);
        SCOPED_TRACE(name);
        Resize(shape.x, shape.y);
        RunSeconds(0.3);
        for (const char* button : {"setting", "theme", "new_game", "hint", "undo"}) expectTouchable(button);
        EXPECT_TRUE(BoxOf("Timer").Overlap(BoxOf("setting")).IsEmpty());
        EXPECT_TRUE(BoxOf("Game number").Overlap(BoxOf("undo")).IsEmpty());
        Photograph("table_" + name);

        Open("setting");
        for (const char* control : {"sheet_close", "setting_tab_about", "Auto", "Slider"}) expectTouchable(control);
        Photograph("settings_" + name);
        UI::ScrollView& page = *Find("Settings page").Find<UI::ScrollView>();
        // A target far past the end stands for the bottom of the page, whatever its length in this
        // shape. The last switch must come into view there, while the close button must not scroll
        // away with the page.
        page.ScrollTo(std::numeric_limits<float>::max());
        RunFrames();
        expectTouchable("Switch 11");
        expectTouchable("sheet_close");
        // Back to the top, so that the checks in the next shape do not depend on where this one
        // left the page.
        page.ScrollTo(0);
        Open("sheet_close");

        Open("theme");
        for (const char* tab : {"theme_tab_cardfront", "theme_tab_cardback", "theme_tab_background"}) {
            Open(tab);
            expectTouchable(tab);
            Photograph(tab + ("_" + name));
        }
        Open("sheet_close");

        // The toast and the dialog are measured together, 0.6 seconds after the toast was asked
        // for. Its 0.2 seconds are not its whole stay, as the time for coming and going is added.
        ui->toastNotification->Show("#41234567", "Custom game will be played on next game", 0.2f);
        Ask("Cancel", {});
        RunSeconds(0.3);
        expectOnScreen("Toast/Card");
        expectTouchable("dialog_accept");
        Photograph("dialog_" + name);
        Open("dialog_cancel");
    }
}

TEST_F(HudTest, TheBarsPrintIsLargeEnoughToReadAndGrowsWithTheWindow) {
    // A sixth button makes the row more crowded than the sample table's own, which puts the
    // captions under more pressure.
    world.Build([&] { Widgets::BarButton(*buttonRow, "view_solution", "Solution", "solution"); });
    const std::vector<std::string> buttons{"setting", "theme", "new_game", "hint", "undo", "view_solution"};
    // A line is 1.35 times as high as its letters: 18 pixels hold letters of 13.
    constexpr float kLeastLine = 18;
    // Between the print of two captions, and between a caption's and the window's edge.
    constexpr float kLeastClearance = 8;

    // Carried from one shape to the next, so the shapes must be listed from small to large: each
    // has to print larger than the one before.
    float lastLine = 0;
    for (const glm::ivec2 shape : {glm::ivec2(360, 780), {540, 960}, {1920, 1080}}) {
        SCOPED_TRACE(fmt::format("{}x{}", shape.x, shape.y));
        Resize(shape.x, shape.y);
        RunSeconds(0.3);

        // The smallest line among the labels and captions stands for the whole bar, so a single
        // small one fails the shape.
        float line = std::numeric_limits<float>::max();
        float printEnd = 0;
        for (const char* label : {"Score", "Timer", "Game number"}) line = std::min(line, BoxOf(label).Size().y);
        for (size_t i = 0; i < buttons.size(); ++i) {
            const Platform::Box button = BoxOf(buttons[i]);
            const UI::RectTransform& caption = UI::RectTransform::Of(Find(buttons[i] + "/Caption"));
            // The width the text wants is in interface units and has to be scaled to pixels before
            // it is compared with the button's box.
            const float print = caption.Wanted(UI::Horizontal).preferred * caption.OnScreen().pixelsPerUnit;
            line = std::min(line, caption.Size().y * caption.OnScreen().pixelsPerUnit);
            EXPECT_GE(button.Size().x, 44) << buttons[i];
            EXPECT_LE(print, button.Size().x) << buttons[i] << "'s caption is cut off";
            if (i > 0) {
                EXPECT_LE(BoxOf(buttons[i - 1]).max.x, button.min.x + 0.01f) << buttons[i];
            }
            // The print is centred on its button.
            const float printStart = caption.OnScreen().box.Centre().x - print / 2;
            // The end of the previous print starts at 0, so the first caption is measured from the
            // window's left edge. A print 40 pixels wide, centred at 30, starts at 10 and clears
            // the edge by 10.
            EXPECT_GE(printStart - printEnd, kLeastClearance) << "before " << buttons[i];
            printEnd = printStart + print;
        }
        EXPECT_GE(static_cast<float>(shape.x) - printEnd, kLeastClearance) << "after the last caption";
        EXPECT_GE(line, kLeastLine);
        EXPECT_GT(line, lastLine) << "as the window grows";
        lastLine = line;
    }
}

// A sheet as tall as the page in view: a wide one holds every page whole, and a narrow one leaves no band under a short
// page and scrolls a long one.
TEST_F(HudTest, AThemeSheetFitsThePageInViewWithNoBandBeneath) {
    const std::pair<const char*, const char*> tabs[] = {{"theme_tab_background", "Table page"},
                                                        {"theme_tab_cardfront", "Faces page"},
                                                        {"theme_tab_cardback", "Backs page"}};
    for (const glm::ivec2 shape :
         {glm::ivec2(360, 780), {540, 960}, {768, 1024}, {1024, 768}, {1280, 720}, {1920, 1080}}) {
        SCOPED_TRACE(fmt::format("{}x{}", shape.x, shape.y));
        const bool isWide = shape.x > shape.y;
        Resize(shape.x, shape.y);
        RunSeconds(0.3);
        Open("theme");

        float band = std::numeric_limits<float>::max();
        for (const auto& [tab, page] : tabs) {
            SCOPED_TRACE(page);
            Open(tab);
            const float room = BoxOf(page).Size().y;
            const float content = BoxOf(std::string(page) + "/Content").Size().y;
            // Only a wide window must show the whole page. In a narrow one the content may be
            // taller than the room, say 900 in 600, and the difference of -300 then passes the
            // check for an empty band.
            if (isWide) {
                EXPECT_LE(content, room + 0.5f) << "scrolls";
            }
            EXPECT_LT(room - content, Look::kGap) << "pixels left empty under the page";
            band = std::min(band, room - content);
        }
        EXPECT_LT(band, Look::kGap) << "pixels left empty under the tallest page";
        Open("sheet_close");
    }
}

TEST_F(HudTest, ATableTapSlidesTheBarsOnlyWhenAllIsAtRest) {
    // The taps come with no frame between them, so a second one meets a slide that has just begun.
    // Passing 0 only lets time pass and reads the state. The pair holds the top bar first, then
    // the bottom bar.
    const auto barsAfterTaps = [&](int taps) {
        for (int i = 0; i < taps; ++i) ui->ToggleBottomBar();
        RunSeconds(0.6);
        return std::pair(IsShown("Top bar"), IsShown("Bottom bar"));
    };

    // The second tap is ignored rather than reversing the first, so the bottom bar ends up hidden.
    // In this shape the top bar does not take part.
    EXPECT_EQ(barsAfterTaps(2), std::pair(true, false));
    Resize(1280, 720);
    // The hidden state outlasts the resize, and in a wide window it covers the top bar too.
    EXPECT_EQ(barsAfterTaps(0), std::pair(false, false));
    EXPECT_EQ(barsAfterTaps(1), std::pair(true, true));

    Open("theme");
    // The open sheet has put both bars away, and a tap must not bring them back over it.
    EXPECT_EQ(barsAfterTaps(1), std::pair(false, false));
    Open("sheet_close");
    Record<CommonUserData>().autoHideBottomBar = false;
    // Closing the sheet has brought the bars back, and with automatic hiding switched off the tap
    // leaves them there.
    EXPECT_EQ(barsAfterTaps(1), std::pair(true, true));
}

TEST_F(HudTest, ATurnOfTheScreenInMidSlideLeavesTheTopBarInPlace) {
    Resize(1280, 720);
    ui->ToggleBottomBar();
    // Three frames leave the slide unfinished, so the resize arrives while the top bar is on its
    // way out.
    RunFrames(3);
    Resize(540, 960);
    RunSeconds(0.5);
    // Heights are counted from the bottom, so 960 is the window's upper edge. The top bar must be
    // flush with it and not keep an offset from the broken-off slide, while the bottom bar still
    // ends up hidden.
    EXPECT_NEAR(BoxOf("Top bar").max.y, 960, 0.01);
    EXPECT_FALSE(IsShown("Bottom bar"));

    // A bar hidden on request must not be brought back by the new layout.
    ui->SetControlBarVisibility(false);
    Resize(500, 960);
    EXPECT_FALSE(IsShown("Top bar"));
}

TEST_F(HudTest, OneSheetAtATimeTakesTheBackKeyAheadOfTheGame) {
    BackKeySignalBus::Bind(Note("game"), 0);
    Tap("setting");
    // Called directly in the moment after the tap, while the settings sheet is opening: the second
    // sheet is refused, not queued or swapped in.
    ui->OnThemeClicked();
    RunSeconds(0.6);
    EXPECT_FALSE(IsShown("Theme sheet"));
    EXPECT_EQ(TextOf("Settings sheet/Title"), "Settings");

    Tap("setting_tab_about");
    EXPECT_EQ(TextOf("Settings sheet/Title"), "About");
    EXPECT_TRUE(IsShown("About page") && !IsShown("Settings page"));

    // Opened again while it is still closing.
    PressBackKey();
    RunFrames(5);
    ui->OnSettingClicked();
    RunSeconds(1);
    EXPECT_TRUE(IsShown("Settings sheet") && !IsShown("Bottom bar"));
    // The first press was spent on the sheet, so the game has heard nothing yet.
    EXPECT_THAT(trace, IsEmpty());

    // Two presses in a row: the first closes the sheet and the second already goes to the game,
    // without waiting for the sheet to be gone.
    PressBackKey();
    PressBackKey();
    RunSeconds(0.6);
    EXPECT_THAT(trace, ElementsAre("game"));
    EXPECT_TRUE(!IsShown("Settings sheet") && ui->IsShowBottomBar());
}

TEST_F(HudTest, TheThemeSheetMarksTheCurrentThemeAndSignalsOnlyAPick) {
    SignalHub::Bind<CardBackChangedSignal>(
        [&](const CardBackChangedSignal& signal) { trace.push_back(signal.lastId + ">" + signal.id); });
    Open("theme");
    Open("theme_tab_cardback");
    EXPECT_TRUE(IsShown("royal/Selected"));

    // Picking the theme already in use sends nothing, so three taps give one signal: royal is
    // current at the first, and tide is at the third.
    for (const char* theme : {"royal", "tide", "tide"}) Tap(theme);
    EXPECT_THAT(trace, ElementsAre("royal>tide"));
    EXPECT_TRUE(IsShown("tide/Selected") && !IsShown("royal/Selected"));
}

TEST_F(HudTest, ControlsReportWhatThePlayerSets) {
    toggle->OnBeforeOn.Add(Note("before"));
    toggle->OnAfterOn.Add(Note("after"));
    toggle->OnToggled.Add([&](bool isOn) { trace.push_back(isOn ? "on" : "off"); });
    radios->OnValueChanged.Add([&](int index) { trace.push_back(std::to_string(index)); });
    Open("setting");

    Tap("Game Assistant");
    // Read straight after the tap, the toggle is not on yet, though the trace below shows that it
    // does report on before the second tap's off.
    EXPECT_FALSE(toggle->IsOn());
    Open("Game Assistant");
    Tap("Auto");
    Tap("Portrait");
    radios->SetActiveIndex(7);
    // Turning on reports before, after and then on, while turning off reports only off. The three
    // requests to the radio buttons give two reports, and the index 7 is not passed on as it
    // stands.
    EXPECT_THAT(trace, ElementsAre("before", "after", "on", "off", "0", "2"));
    EXPECT_EQ(TextOf("Game Assistant/State"), "Off");

    Tap("Slider");
    EXPECT_EQ(TextOf("Sound effects/Value"), "50%");
    // The press starts 40 pixels right of the centre, where a value above 50% would be set, but
    // moves 60 pixels up and only 5 across, so it counts as scrolling and the value stays.
    const glm::vec2 offCentre = BoxOf("Slider").Centre() + glm::vec2(40, 0);
    Drag(offCentre, offCentre + glm::vec2(5, 60));
    EXPECT_EQ(TextOf("Sound effects/Value"), "50%") << "a swipe that scrolls the page";
    // The drag ends far beyond the track, and the value stops at its upper limit of 1.
    Drag(BoxOf("Slider").Centre(), {2000, 0});
    EXPECT_EQ(slider->Value(), 1);
}

TEST_F(HudTest, ADialogShieldsTheTableAndAnswersOnce) {
    SignalHub::Bind<TouchBeganSignal>([&](const TouchBeganSignal&) { trace.push_back("table"); });
    Ask("Cancel", {Note("accept"), Note("cancel")});
    // A touch on a bare spot beside the dialog must not reach the table, or its word would come
    // first in the trace.
    Tap(glm::vec2(10, 500));
    // The harness refuses to tap a button that is covered, so the exception itself shows that the
    // dialog shields it.
    EXPECT_THROW(Tap("hint"), std::runtime_error);
    Tap("dialog_accept");
    // The dialog is already leaving at this second tap, which must not run the callback again.
    Tap("dialog_accept");
    EXPECT_THAT(trace, ElementsAre("accept"));

    // Shown again while it is still leaving, this time to stay.
    ui->standardDialog->closeOnAccept = false;
    Ask("", {Note("again")});
    Open("dialog_accept");
    Open("dialog_accept");
    // With closing on accept switched off the dialog stays open, and each tap is then an answer of
    // its own.
    EXPECT_THAT(trace, ElementsAre("accept", "again", "again"));
    EXPECT_FALSE(IsShown("dialog_cancel"));
    // Having been shown again in the middle of leaving, the backdrop must be back at its full
    // dimming and not stuck half faded.
    EXPECT_EQ(Find("Backdrop").Find<UI::Image>()->color, Look::Colors().dim);
}

// Both are asked for at once, and the second waits for the first to leave. A toast of 1 second is
// still up after 1.9 and replaced by 2.3, so coming and going add roughly another second.
TEST_F(HudTest, ToastsTakeTurns) {
    ui->toastNotification->Show("First", "one", 1);
    ui->toastNotification->Show("", "two", 0.5f);
    RunSeconds(1.9);
    EXPECT_EQ(TextOf("Toast"), "First");
    RunSeconds(0.4);
    EXPECT_EQ(TextOf("Toast"), "two");
    RunSeconds(1.5);
    EXPECT_FALSE(IsShown("Toast/Banner"));
}

}  // namespace
}  // namespace Solitaire
