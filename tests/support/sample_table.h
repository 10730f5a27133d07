// A table without a game: the shared bars and sheets, a page of controls, and ten columns of cards that follow the
// screen's shape and the theme.
#pragma once

#include <fmt/core.h>

#include "cardgame/board/board_builders.h"
#include "cardgame/signals.h"
#include "cardgame/themes/theme_manager.h"
#include "cardgame/ui/shared_ui_config.h"
#include "cardgame/ui/widgets.h"
#include "table/hud.h"

namespace Solitaire {

// Creates its cards once; after that, each screen or theme change repeats the whole layout from
// current values, so nothing carries over from the last one.
class SampleCards final : public Component {
public:
    explicit SampleCards(const Board& board) : _board(board) {}

private:
    void OnCreate() override {
        for (int i = 0; i < 60; ++i) _cards.emplace_back(&TemplateOf<CardRenderer>("Card").Instantiate(&Owner()));
        // The generic parameter lets one lambda serve the screen event and three signals of
        // different types; it ignores what they carry.
        const auto lay = [this](const auto&) { Lay(); };
        DeviceScreen::OnChanged.Add({this, lay});
        SignalHub::Bind<CardFrontChangedSignal>(Callback<const CardFrontChangedSignal&>(this, lay));
        SignalHub::Bind<CardBackChangedSignal>(Callback<const CardBackChangedSignal&>(this, lay));
        SignalHub::Bind<BackgroundChangedSignal>(Callback<const BackgroundChangedSignal&>(this, lay));
        // The handlers run only on a change, so the first layout is asked for here.
        Lay();
    }

    void Lay() {
        const ThemeManager& themes = *Locator<ThemeManager>::Instance();
        const CameraAutoSize& view = _board.cameraAutoSize;
        // Ten columns take 10 of the 10.2 pitches across the view, which leaves a tenth of a pitch
        // at either side.
        const float pitch = view.Width() / 10.2f;
        _board.background.sprite = themes.BackgroundTheme().Sprite();

        for (int i = 0; i < std::ssize(_cards); ++i) {
            CardRenderer& card = *_cards[i];
            const int row = i / 10;
            // 4 and 13 share no factor, so the first 52 cards all differ; card 52 has suit 0 and
            // rank 1 again, like card 0.
            card.UpdateSprites(themes.GetCardSprites({Suit(i % 4), Rank(i % 13 + 1), true}));
            card.SetBaseScale(pitch * 0.95f / CardDesign::Get().size.x);
            card.SetReveal(row > 0);
            // Column 3 below the first row: cards 13, 23, 33, 43 and 53.
            card.ShowCover(i % 10 == 3 && row > 0);
            card.ShowHighLight(i == 55, SharedUIConfig::Current().inGame.ColorHintHighlight);
            // Columns centre on zero, from -4.5 to 4.5 pitches. Rows step down by about half a
            // card's width: row 5 lies one unit and 3.3 pitches below the top.
            card.Owner().SetPosition({(i % 10 - 4.5f) * pitch, view.Top() - 1 - pitch * (0.9f + row * 0.48f), -row});
        }
    }

    // Held by value, as the board that BuildSampleTable passes is a local there.
    Board _board;
    std::vector<Handle<CardRenderer>> _cards;
};

}  // namespace Solitaire

namespace Testing {

struct SampleTable {
    Platform::Handle<Solitaire::BaseUIController> ui;
    Platform::Handle<Platform::Object> buttonRow;
    Platform::Handle<Solitaire::RadioButtons> radios;
    Platform::Handle<Solitaire::ToggleButton> toggle;
    Platform::Handle<Platform::UI::Slider> slider;
};

inline SampleTable BuildSampleTable() {
    using namespace Solitaire;

    const Board board = BuildBoard();
    Object::Create("Cards").Add<SampleCards>(board);

    auto& ui = Object::Create("UI").Add<BaseUIController>();
    const Hud hud = BuildHud(ui);
    ui.textScore->SetText("Score 1234");
    ui.textTimer->SetText("Time 12:34");
    ui.textGameNumber->SetText("<sprite name=\"random\"> #41234567");
    Widgets::BarButton(hud.buttonRow, "new_game", "New Game", "new_game");
    Widgets::BarButton(hud.buttonRow, "hint", "Hint", "hint");
    Widgets::BarButton(hud.buttonRow, "undo", "Undo", "undo").button.interactable = false;

    Object& page = hud.settings.BuildTab("setting_tab_setting", "Settings", "settings");
    Widgets::AsColumn(page, {.padding = UI::Padding::All(Look::kMargin)});
    // Braced initialisers run left to right, so the page gets the choice, then the switch, then
    // the slider.
    const SampleTable table{&ui, &hud.buttonRow, &Widgets::Choice(page, "Screen", {"Portrait", "Landscape", "Auto"}),
                            &Widgets::Switch(page, "Game Assistant", "Dims the cards that cannot move"),
                            &Widgets::PercentSlider(page, "Sound effects")};
    table.radios->SetActiveIndex(2);
    // Odd numbers start on, even ones off.
    for (int i = 0; i < 12; ++i) Widgets::Switch(page, fmt::format("Switch {}", i)).SetIsOn(i % 2);
    hud.settings.BuildTab("setting_tab_statistic", "Statistics", "statistics");
    hud.settings.BuildTab("setting_tab_about", "About", "about");
    return table;
}

}  // namespace Testing
