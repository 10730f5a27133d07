/*
 * Runs the choice of difficulty and the two offers of a solution, each of which keeps the callback
 * from Show until a button calls it. The difficulty dialog switches between its choice panel and
 * its help pages, and the ad dialog calls back after a completed video or at once when none can be
 * shown.
 */
#include "spider/table/spider_dialogs.h"

#include <fmt/core.h>

#include "ads/ads_system.h"

namespace Solitaire::Spider {

void SelectDifficultyDialog::Show(OnComplete onComplete) {
    _onComplete = std::move(onComplete);
    // Index 0 is one suit, so a player who presses play straight away gets one suit with both
    // options on.
    _radioNumberOfSuits->SetActiveIndex(0);
    _toggleWinningDeal->SetIsOn(true);
    _toggleGameAssistant->SetIsOn(true);
    OnCloseHowToPlay();
    PlayShowAnimation();
}

void SelectDifficultyDialog::OnLetsPlay() {
    PlayHideAnimation(HideCompletion::Destroy);
    // The button index picks the number of suits, so index 2 answers 4. The buttons must keep the
    // order of kSuits.
    _onComplete(kSuits.at(_radioNumberOfSuits->ActiveIndex()), _toggleWinningDeal->IsOn(),
                _toggleGameAssistant->IsOn());
}

void SelectDifficultyDialog::OnHowToPlay() {
    _selectGameModePanel->SetActive(false);
    _howToPlayPanel->SetActive(true);
    ShowPage(_howToPlayPageIndex);
}

void SelectDifficultyDialog::OnCloseHowToPlay() {
    _howToPlayPanel->SetActive(false);
    _selectGameModePanel->SetActive(true);
}

void SelectDifficultyDialog::OnBackKeyPressed() {
    if (_howToPlayPanel->IsActive()) OnCloseHowToPlay();
}

void SelectDifficultyDialog::ShowPage(int index) {
    const int count = static_cast<int>(_howToPlayTexts.size());
    if (count == 0) return;
    // Clamping lets the buttons pass any neighbour: with 3 pages, next on index 2 asks for 3,
    // stays on 2 and shows "3 of 3".
    _howToPlayPageIndex = std::clamp(index, 0, count - 1);
    _howToPlayTitle->SetText(fmt::format("{} of {}", _howToPlayPageIndex + 1, count));
    _howToPlayContent->SetText(_howToPlayTexts[_howToPlayPageIndex]);
    _buttonPrevious->interactable = _howToPlayPageIndex > 0;
    _buttonNext->interactable = _howToPlayPageIndex < count - 1;
}

void SpiderWatchAdBottomDialog::Show(Callback<> callback) {
    _callback = std::move(callback);
    PopIn(*_canvasGroupPanel);
}

void SpiderWatchAdBottomDialog::Close() {
    if (!IsShow()) return;
    // Copied by value into the callback, which may run after this function has returned.
    const Handle<UI::CanvasGroup> panel = _canvasGroupPanel;
    PopOut(*panel, {this, [panel] { panel->Owner().SetActive(false); }});
}

bool SpiderWatchAdBottomDialog::IsShow() const {
    // An active panel that takes no input counts as closed, so Close does not start on it again.
    return _canvasGroupPanel->Owner().IsActive() && _canvasGroupPanel->interactable;
}

void SpiderWatchAdDialog::Show(Callback<> callback) {
    _callback = std::move(callback);
    PlayShowAnimation();
}

void SpiderWatchAdDialog::OnWatchClicked() {
    const GameCore::Service<GameCore::IAdsSystem> ads = Locator<GameCore::IAdsSystem>::Instance();
    if (!ads || !ads->CanShowRewardedVideo()) return Reward();

    // An ad that is cancelled or fails leaves the offer open.
    const auto callback = std::make_shared<GameCore::AdRewardCallback>();
    callback->OnAdCompleted.Add({this, [this](const GameCore::RewardAdCallbackData&) { Reward(); }});
    ads->ShowRewardedVideo(callback);
}

void SpiderWatchAdDialog::Reward() {
    _callback();
    PlayHideAnimation(HideCompletion::Deactive);
}

}  // namespace Solitaire::Spider
