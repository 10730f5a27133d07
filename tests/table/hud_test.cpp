#include "table/hud.h"

#include "cardgame/board/board_builders.h"
#include "cardgame/signals.h"
#include "cardgame/ui/back_key_signal_bus.h"
#include "cardgame/ui/widgets.h"
#include "shell/prompts/standard_dialog.h"
#include "shell/prompts/toast_notification.h"
#include "support/table_harness.h"

namespace Solitaire {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The shared furniture around a table without a game.
class HudTest : public Testing::TableHarness {
public:
    HudTest() {
        world.Build([&] {
            view = &BuildBoard().cameraAutoSize;
            ui = &Object::Create("UI").Add<BaseUIController>();
            const Hud hud = BuildHud(*ui);
            Widgets::BarButton(hud.buttonRow, "new_game", "New Game", "new_game");
            Widgets::BarButton(hud.buttonRow, "view_solution", "Solution", "solution").button.interactable = false;
            Widgets::BarButton(hud.buttonRow, "hint", "Hint", "hint");
            Widgets::BarButton(hud.buttonRow, "undo", "Undo", "undo");

            Object& page = hud.settings.BuildTab("setting_tab_setting", "Settings", "settings");
            Widgets::AsColumn(page, {.padding = UI::Padding::All(Look::kMargin)});
            radios = &Widgets::Choice(page, "Screen", {"Portrait", "Landscape", "Auto"});
            toggle = &Widgets::Switch(page, "Game Assistant", "Dims the cards that cannot move");
            slider = &Widgets::PercentSlider(page, "Sound effects");
            for (int i = 0; i < 12; ++i) Widgets::Switch(page, fmt::format("Switch {}", i)).SetIsOn(i % 2);
            hud.settings.BuildTab("setting_tab_statistic", "Statistics", "statistics");
            hud.settings.BuildTab("setting_tab_about", "About", "about");
        });
        ui->textScore->SetText("Score 1234");
        ui->textTimer->SetText("Time 12:34");
        ui->textGameNumber->SetText("<sprite name=\"random\"> #41234567");
        radios->SetActiveIndex(2);
        RunFrames();
    }

    void Open(const char* button) {
        Tap(button);
        RunSeconds(0.6);
    }

    void Ask(std::string cancel, StandardDialog::CallBack callback) {
        StandardDialog& dialog = *ui->standardDialog;
        dialog.title = "Warning!";
        dialog.content = "Quitting the game or restarting counts as a <b>loss</b> in statistics.";
        dialog.buttonAccept = "New Game";
        dialog.buttonCancel = std::move(cancel);
        dialog.Show(std::move(callback));
        RunSeconds(0.3);
    }

    Callback<> Note(std::string what) {
        return [this, what] { trace.push_back(what); };
    }

    Platform::Box BoxOf(const std::string& path) { return UI::RectTransform::Of(Find(path)).OnScreen().box; }

    // Ten columns across the view.
    void LayCards() {
        if (Object* old = TryFind("Cards")) old->Destroy();
        Object& cards = Object::Create("Cards");
        const float pitch = view->Width() / 10.2f;
        for (int i = 0; i < 60; ++i) {
            auto& card = TemplateOf<CardRenderer>("Card").Instantiate(&cards);
            card.UpdateSprites(
                Locator<ThemeManager>::Instance()->GetCardSprites({Suit(i % 4), Rank(i % 13 + 1), true}));
            card.SetBaseScale(pitch * 0.95f / CardDesign::Get().size.x);
            card.SetReveal(i >= 10);
            card.ShowCover(i % 10 == 3 && i >= 10);
            card.ShowHighLight(i == 55, SharedUIConfig::Current().inGame.ColorHintHighlight);
            card.Owner().SetPosition(
                {(i % 10 - 4.5f) * pitch, view->Top() - 1 - pitch * (0.9f + i / 10 * 0.48f), -i / 10});
        }
    }

    Handle<CameraAutoSize> view;
    Handle<BaseUIController> ui;
    Handle<RadioButtons> radios;
    Handle<ToggleButton> toggle;
    Handle<UI::Slider> slider;
};

TEST_F(HudTest, EverythingFitsEveryShape) {
    const auto expectOnScreen = [&](const std::string& path) {
        const Platform::Box box = BoxOf(path);
        EXPECT_TRUE(Platform::Box({-1, -1}, Screen::Size() + 1.f).Overlap(box) == box) << path;
    };
    const auto expectTouchable = [&](const std::string& path) {
        expectOnScreen(path);
        EXPECT_GE(std::min(BoxOf(path).Size().x, BoxOf(path).Size().y), 44) << path;
    };

    for (const glm::ivec2 shape : kShapes) {
        const std::string name = fmt::format("{}x{}", shape.x, shape.y);
        SCOPED_TRACE(name);
        Resize(shape.x, shape.y);
        LayCards();
        RunSeconds(0.3);
        for (const char* button : {"setting", "theme", "new_game", "hint", "undo"}) expectTouchable(button);
        EXPECT_TRUE(BoxOf("Timer").Overlap(BoxOf("setting")).IsEmpty());
        EXPECT_TRUE(BoxOf("Game number").Overlap(BoxOf("undo")).IsEmpty());
        Photograph("table_" + name);

        Open("setting");
        for (const char* control : {"sheet_close", "setting_tab_about", "Auto", "Slider"}) expectTouchable(control);
        Photograph("settings_" + name);
        Open("sheet_close");

        Open("theme");
        for (const char* tab : {"theme_tab_cardfront", "theme_tab_cardback", "theme_tab_background"}) {
            Open(tab);
            expectTouchable(tab);
            Photograph(tab + ("_" + name));
        }
        Open("sheet_close");

        ui->toastNotification->Show("#41234567", "Custom game will be played on next game", 0.2f);
        Ask("Cancel", {});
        RunSeconds(0.3);
        expectOnScreen("Toast/Card");
        expectTouchable("dialog_accept");
        Photograph("dialog_" + name);
        Open("dialog_cancel");
    }
}

TEST_F(HudTest, ATableTapSlidesTheBarsOnlyWhenAllIsAtRest) {
    const auto barsAfterTaps = [&](int taps) {
        for (int i = 0; i < taps; ++i) ui->ToggleBottomBar();
        RunSeconds(0.6);
        return std::pair(IsShown("Top bar"), IsShown("Bottom bar"));
    };

    EXPECT_EQ(barsAfterTaps(2), std::pair(true, false));
    Resize(1280, 720);
    EXPECT_EQ(barsAfterTaps(0), std::pair(false, false));
    EXPECT_EQ(barsAfterTaps(1), std::pair(true, true));

    Open("theme");
    EXPECT_EQ(barsAfterTaps(1), std::pair(false, false));
    Open("sheet_close");
    Record<CommonUserData>().autoHideBottomBar = false;
    EXPECT_EQ(barsAfterTaps(1), std::pair(true, true));
}

TEST_F(HudTest, ATurnOfTheScreenInMidSlideLeavesTheTopBarInPlace) {
    Resize(1280, 720);
    ui->ToggleBottomBar();
    RunFrames(3);
    Resize(540, 960);
    RunSeconds(0.5);
    EXPECT_NEAR(BoxOf("Top bar").max.y, 960, 0.01);
    EXPECT_FALSE(IsShown("Bottom bar"));

    ui->SetControlBarVisibility(false);
    Resize(500, 960);
    EXPECT_FALSE(IsShown("Top bar"));
}

TEST_F(HudTest, OneSheetAtATimeTakesTheBackKeyAheadOfTheGame) {
    BackKeySignalBus::Bind(Note("game"), 0);
    Tap("setting");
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
    EXPECT_THAT(trace, IsEmpty());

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
    EXPECT_FALSE(toggle->IsOn());
    Open("Game Assistant");
    Tap("Auto");
    Tap("Portrait");
    radios->SetActiveIndex(7);
    EXPECT_THAT(trace, ElementsAre("before", "after", "on", "off", "0", "2"));
    EXPECT_EQ(TextOf("Game Assistant/State"), "Off");

    Tap("Slider");
    EXPECT_EQ(TextOf("Sound effects/Value"), "50%");
    Drag(BoxOf("Slider").Centre(), {2000, 0});
    EXPECT_EQ(slider->Value(), 1);
}

TEST_F(HudTest, ADialogShieldsTheTableAndAnswersOnce) {
    SignalHub::Bind<TouchBeganSignal>([&](const TouchBeganSignal&) { trace.push_back("table"); });
    Ask("Cancel", {Note("accept"), Note("cancel")});
    Tap(glm::vec2(10, 500));
    EXPECT_THROW(Tap("hint"), std::runtime_error);
    Tap("dialog_accept");
    Tap("dialog_accept");
    EXPECT_THAT(trace, ElementsAre("accept"));

    // Shown again while it is still leaving, this time to stay.
    ui->standardDialog->closeOnAccept = false;
    Ask("", {Note("again")});
    Open("dialog_accept");
    Open("dialog_accept");
    EXPECT_THAT(trace, ElementsAre("accept", "again", "again"));
    EXPECT_FALSE(IsShown("dialog_cancel"));
    EXPECT_EQ(Find("Backdrop").Find<UI::Image>()->color, Look::Colors().dim);
}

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
