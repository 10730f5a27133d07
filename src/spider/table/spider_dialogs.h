// The Spider dialogs that the game controller opens: the first run's difficulty, and the two offers of a deal's
// solution for a rewarded ad.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "cardgame/ui/base_dialog.h"
#include "cardgame/ui/controls.h"

namespace Solitaire::Spider {

// Asks a new player for the number of suits and two options, and can teach the game first. It answers once and
// destroys itself.
class SelectDifficultyDialog final : public BaseDialog {
public:
    using OnComplete = Callback<int /*numberOfSuit*/, bool /*enableWinningDeal*/, bool /*enableGameAssistant*/>;

    static constexpr std::array kSuits = {1, 2, 4};

    static SelectDifficultyDialog& Build(Object& root);

    void Show(OnComplete onComplete);

    void OnLetsPlay();
    void OnHowToPlay();
    void OnPrevious() { ShowPage(_howToPlayPageIndex - 1); }
    void OnNext() { ShowPage(_howToPlayPageIndex + 1); }
    void OnCloseHowToPlay();

private:
    // Closes the pages that teach the game. The choice itself wants an answer.
    void OnBackKeyPressed() override;
    void ShowPage(int index);

    Handle<Object> _selectGameModePanel;
    Handle<RadioButtons> _radioNumberOfSuits;
    Handle<ToggleButton> _toggleWinningDeal;
    Handle<ToggleButton> _toggleGameAssistant;
    Handle<Object> _howToPlayPanel;
    std::vector<std::string> _howToPlayTexts;
    Handle<UI::Text> _howToPlayTitle;
    Handle<UI::Text> _howToPlayContent;
    Handle<UI::Button> _buttonPrevious;
    Handle<UI::Button> _buttonNext;
    OnComplete _onComplete;
    int _howToPlayPageIndex = 0;
};

// Shown beside the new-game question and the out-of-moves dialog; it does not close itself.
class SpiderWatchAdBottomDialog final : public Component {
public:
    static SpiderWatchAdBottomDialog& Build(Object& root);

    void Show(Callback<> callback);
    void Close();
    bool IsShow() const;

    void OnWatchClicked() { _callback(); }

private:
    Handle<UI::CanvasGroup> _canvasGroupPanel;
    Callback<> _callback;
};

// The solution button's offer. Without a video to show, the solution is given at once.
class SpiderWatchAdDialog final : public BaseDialog {
public:
    static SpiderWatchAdDialog& Build(Object& root);

    void Show(Callback<> callback);

    void OnWatchClicked();
    void OnCancelClicked() { PlayHideAnimation(HideCompletion::Deactive); }

private:
    void OnBackKeyPressed() override { OnCancelClicked(); }
    void Reward();

    Callback<> _callback;
};

}  // namespace Solitaire::Spider
