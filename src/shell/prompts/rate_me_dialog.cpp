/*
 * Leads the player through two questions over one backdrop and reports a single result.
 * _currentDialog is the panel on show: showing a panel sets it, and hiding one clears it before
 * the animation starts. Each answer hides the present panel first, and only when that has popped
 * out does the next panel or the final answer follow.
 */
#include "shell/prompts/rate_me_dialog.h"

#include <utility>

#include "cardgame/ui/back_key_signal_bus.h"
#include "cardgame/ui/shared_ui_config.h"
#include "shell/prompts/publisher.h"

namespace Solitaire {

void RateMeDialog::OnCreate() {
    // Remembers the backdrop's intended opacity and makes it clear, so that Show has something to
    // fade in from and a value to fade to.
    _imgBackgroundAlpha = std::exchange(_imgBackground->color.a, 0.f);
}

void RateMeDialog::Show(Callback<RateResult> onDone) {
    _onDone = std::move(onDone);
    BackKeySignalBus::Bind({this, &RateMeDialog::OnBackKeyPressed}, kDialogBackKeyPriority);
    PlayAnimShowBackground();
    PlayAnimShowDialog(*_dialogEnjoy);
}

void RateMeDialog::OnBackKeyPressed() {
    if (_currentDialog == _dialogRate) {
        OnRateNotNow();
    } else if (_currentDialog == _dialogFeedback) {
        OnFeedBackNotNow();
    }
}

void RateMeDialog::TurnTo(Handle<UI::CanvasGroup> panel) {
    PlayAnimHideDialog({this, [this, panel] { PlayAnimShowDialog(*panel); }});
}

void RateMeDialog::Finish(RateResult result) {
    const auto answer = [this, result] {
        Owner().Destroy();
        _onDone(result);
        // Only a wish to write goes on to the mail picker. The picker is placed under the parent,
        // because this dialog's own object is on its way out.
        if (result != RateResult::SendFeedback) return;
        emailPickerTemplate.Instantiate(Owner().Parent())
            .SendEmail(Publisher::Get().supportAddress, FeatureRequestSubject(_mailTag), "");
    };
    BackKeySignalBus::Unbind({this, &RateMeDialog::OnBackKeyPressed});
    PlayAnimHideBackground();
    PlayAnimHideDialog({this, answer});
}

void RateMeDialog::PlayAnimShowBackground() {
    FadeBackdrop(*_imgBackground, _imgBackgroundAlpha, SharedUIConfig::Current().dialog.animShowTime);
}

void RateMeDialog::PlayAnimHideBackground() {
    FadeBackdrop(*_imgBackground, 0, SharedUIConfig::Current().dialog.animHideTime);
}

void RateMeDialog::PlayAnimShowDialog(UI::CanvasGroup& panel) {
    PopIn(panel);
    _currentDialog = &panel;
}

void RateMeDialog::PlayAnimHideDialog(Callback<> then) {
    // Clearing the handle first makes a second call during the animation find no panel and return
    // without running its callback, so a double tap cannot turn the page or answer twice.
    const Handle<UI::CanvasGroup> panel = std::exchange(_currentDialog, {});
    if (!panel) return;
    PopOut(*panel, [panel, then] {
        panel->Owner().SetActive(false);
        then();
    });
}

}  // namespace Solitaire
