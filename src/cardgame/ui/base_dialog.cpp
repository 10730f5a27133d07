/*
 * Shows and hides pop-up dialogs by fading the backdrop while the panel fades and scales. Showing
 * binds the back key and hiding releases it at once, but the dialog's object is switched off or
 * destroyed only when the panel's motion ends.
 */
#include "cardgame/ui/base_dialog.h"

#include <utility>

#include "cardgame/ui/back_key_signal_bus.h"
#include "cardgame/ui/shared_ui_config.h"

namespace Solitaire {
namespace {

Tween::Ptr Pop(UI::CanvasGroup& panel, float alpha, float scale, float time) {
    // The fade runs on the panel and the scaling on its object, so both are stopped before new
    // motions start.
    Tween::Kill(panel, false);
    Tween::Kill(panel.Owner(), false);
    Tween::Value(panel, panel.alpha, alpha, time);
    return Tween::Scale(panel.Owner(), scale, time);
}

}  // namespace

void PopIn(UI::CanvasGroup& panel) {
    const auto& config = SharedUIConfig::Current().dialog;
    panel.Owner().SetActive(true);
    panel.Owner().localScale = glm::vec3(config.dialogScale);
    panel.alpha = 0;
    // PopOut turned this off, and the same panel may be shown again.
    panel.interactable = true;
    Pop(panel, 1, 1, config.animShowTime);
}

void PopOut(UI::CanvasGroup& panel, Callback<> then) {
    const auto& config = SharedUIConfig::Current().dialog;
    panel.interactable = false;
    Pop(panel, 0, config.dialogScale, config.animHideTime)->OnComplete(std::move(then));
}

void FadeBackdrop(UI::Image& backdrop, float alpha, float time) {
    Tween::Kill(backdrop, false);
    backdrop.DoFade(alpha, time);
}

void BaseDialog::PlayShowAnimation() {
    // Once, also when it is shown again while open.
    const Callback<> onBackKey{this, &BaseDialog::OnBackKeyPressed};
    // Binding anew also puts this dialog ahead of others of equal priority.
    BackKeySignalBus::Unbind(onBackKey);
    BackKeySignalBus::Bind(onBackKey, kDialogBackKeyPriority);
    Owner().SetActive(true);
    FadeBackdrop(*_imgBackground, _imgBackgroundAlpha, SharedUIConfig::Current().dialog.animShowTime);
    PopIn(*_canvasGroupPanel);
}

void BaseDialog::PlayHideAnimation(HideCompletion completion) {
    BackKeySignalBus::Unbind({this, &BaseDialog::OnBackKeyPressed});
    FadeBackdrop(*_imgBackground, 0, SharedUIConfig::Current().dialog.animHideTime);
    // Runs after this method has returned, so completion is captured by value.
    const auto leave = [this, completion] {
        completion == HideCompletion::Destroy ? Owner().Destroy() : Owner().SetActive(false);
    };
    PopOut(*_canvasGroupPanel, {this, leave});
}

}  // namespace Solitaire
