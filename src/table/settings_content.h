// The rows of the settings page that both games have: the screen, the side of the stock, the switches for the win
// animation, tap to move, the timer, the assistant and the bars, and the sound slider. A game's page derives from it
// and adds its own rows. Every change is written to its record at once and saved, except the volume: a slider is
// dragged through many values, so it is saved once it has rested for a while, or when the page goes away first.
#pragma once

#include <array>

#include "cardgame/game_types.h"
#include "cardgame/ui/common_user_data.h"
#include "cardgame/ui/controls.h"

namespace Solitaire {

namespace Widgets {

// A heading above a group of rows.
void SectionHeading(Object& page, std::string text);

}  // namespace Widgets

class SettingsContent : public Component {
public:
    static constexpr std::array kLayoutDirections = {LayoutDirection::Left, LayoutDirection::Right};
    static constexpr float kSoundSaveDelay = 2;  // seconds after the slider's last change

    struct Rows {
        Handle<RadioButtons> screenOrientation;
        Handle<RadioButtons> layoutDirection;
        Handle<ToggleButton> winGameAnimation;
        Handle<ToggleButton> singleTapToMove;
        Handle<ToggleButton> showTimer;
        Handle<ToggleButton> gameAssistant;
        Handle<ToggleButton> autoHideBottomBar;
        Handle<UI::Slider> soundEffects;
    };

    // For builders: the page as a column, opened by the heading of the game's own rows, which follow.
    static void BeginPage(Object& page);
    // For builders: the shared rows, at the end of the page. The caption names what the layout row moves.
    static Rows BuildRows(Object& page, const std::string& layoutCaption);

    // Whether a volume waits to be saved.
    bool IsSoundSavePending() const { return _delaySaveSoundEffect > 0; }

protected:
    // Where the game's own record keeps what the shared rows set.
    struct GameFields {
        GameCore::Data* record;
        LayoutDirection* layoutDirection;
        bool* enableShowTimer;
        bool* enableGameAssistant;
    };

    explicit SettingsContent(Rows rows) : _rows(std::move(rows)) {}

    // Sets the shared rows from the records, and only then listens to them, so that nothing fires for the values
    // that were there.
    void SetUp(GameFields game);

    // Saves the record and reports the row under its analytics name, when it has one.
    static void Saved(GameCore::Data& record, const char* buttonName = nullptr);

    // The index of a value in a list of choices; 0 for one that is not there.
    template <class List, class T>
    static int IndexIn(const List& list, const T& value) {
        const auto found = std::ranges::find(list, value);
        return found == std::end(list) ? 0 : static_cast<int>(found - std::begin(list));
    }

    void OnFrame() override;
    void OnDisable() override { SavePendingSound(); }
    void OnPause(bool isPaused) override {
        if (isPaused) SavePendingSound();
    }

private:
    void OnSoundEffectsChanged(float volume);
    void SavePendingSound();
    void SaveSound();

    Rows _rows;
    GameFields _game{};
    CommonUserData* _commonUserData = nullptr;
    float _delaySaveSoundEffect = 0;
};

}  // namespace Solitaire
