/*
 * Swaps the two control bars for a sheet and back, and lets a tap hide or show the bars when the
 * setting allows it. _openingDialog holds the open sheet and is emptied as soon as closing starts,
 * while _isShowdialog stays true until the closing slide ends. The back key merely asks the sheet
 * to close; the bars return once the sheet calls OnClosed. Connect has to come first, since the
 * bar and sheet handles are empty until then.
 */
#include "cardgame/ui/base_ui_controller.h"

#include <utility>

#include <fmt/core.h>

#include "cardgame/ui/back_key_signal_bus.h"
#include "cardgame/ui/slide.h"

namespace Solitaire {
namespace {

constexpr float kBarTime = 0.25f;
constexpr float kSheetOpenTime = 0.5f;
constexpr float kSheetCloseTime = 0.35f;
constexpr int kSheetBackKeyPriority = -1;  // ahead of the game's

}  // namespace

void BaseUIController::Connect(UI::RectTransform& topBar, BottomControlBar& bottomBar, BaseBottomDialog& themeDialog,
                               BaseBottomDialog& settingDialog) {
    _rtTopBar = &topBar;
    _bottomBar = &bottomBar;
    _themeDialog = &themeDialog;
    _settingDialog = &settingDialog;
}

void BaseUIController::OnCreate() {
    DeviceScreen::OnChanged.Add({this, &BaseUIController::OnOrientationChanged});
}

void BaseUIController::ShowBottomDialog(BaseBottomDialog& dialog) {
    // The bar's buttons can still be hit while it slides away.
    if (_openingDialog) return;

    _isShowdialog = true;
    HideBottomBar(kBarTime, 0);
    HideTopBar(kBarTime, 0);
    SlideIn(UI::RectTransform::Of(dialog.Owner()), kSheetOpenTime, 0);

    dialog.OnClosed = {this, &BaseUIController::CloseBottomDialog};
    _openingDialog = &dialog;
    BackKeySignalBus::Bind({this, &BaseUIController::OnBackKeyPressed}, kSheetBackKeyPriority);
}

void BaseUIController::CloseBottomDialog() {
    // Emptying the handle before anything else makes a repeated call return at the next line, and
    // lets a new sheet open while this one slides away.
    const Handle<BaseBottomDialog> dialog = std::exchange(_openingDialog, {});
    if (!dialog) return;
    dialog->OnClosed = {};
    BackKeySignalBus::Unbind({this, &BaseUIController::OnBackKeyPressed});

    // The bars wait 0.25 s and then slide for 0.25 s, so they settle at 0.5 s, after the sheet has
    // left at 0.35 s.
    ShowBottomBar(kBarTime, kBarTime);
    ShowTopBar(kBarTime, kBarTime);

    auto& sheet = UI::RectTransform::Of(dialog->Owner());
    const auto putAway = [this, dialog] {
        dialog->Owner().SetActive(false);
        // If another sheet was opened during this slide, the flag must stay true, or a tap could
        // move the bars under it.
        _isShowdialog = static_cast<bool>(_openingDialog);
    };
    Slide(sheet, -sheet.MeasureSize().y, kSheetCloseTime).OnComplete({this, putAway});
}

void BaseUIController::OnBackKeyPressed() {
    if (_openingDialog) _openingDialog->OnCloseClicked();
}

void BaseUIController::ToggleBottomBar() {
    // IsShow changes when a slide ends, not when it starts, so the choice below can be relied on
    // only while the bar is at rest.
    if (!_commonUserData.autoHideBottomBar || _bottomBar->IsTransiting() || _isShowdialog) return;

    if (IsShowBottomBar()) {
        HideBottomBar(kBarTime, 0);
        HideTopBar(kBarTime, 0);
    } else {
        ShowBottomBar(kBarTime, 0);
        ShowTopBar(kBarTime, 0);
    }
}

void BaseUIController::ShowTopBar(float time, float delay) {
    if (DeviceScreen::Orientation == Orientation::Landscape) SlideIn(*_rtTopBar, time, delay);
}

void BaseUIController::HideTopBar(float time, float delay) {
    if (DeviceScreen::Orientation == Orientation::Landscape) SlideOut(*_rtTopBar, time, delay);
}

void BaseUIController::SetControlBarVisibility(bool isShow) {
    _areBarsWithheld = !isShow;
    _rtTopBar->Owner().SetActive(isShow);
    _bottomBar->Owner().SetActive(isShow);
}

void BaseUIController::OnOrientationChanged(Orientation) {
    // A slide that began on the old screen would end the wrong way on the new one.
    Tween::Kill(UI::RectTransform::Of(_bottomBar->Owner()), true);
    Tween::Kill(*_rtTopBar, false);
    _rtTopBar->anchoredPosition.y = 0;

    // In portrait the top bar shows unless the bars are withheld; in every other case it follows
    // the bottom bar.
    const bool standsAlone = DeviceScreen::IsPortrait() && !_areBarsWithheld;
    _rtTopBar->Owner().SetActive(standsAlone || _bottomBar->Owner().IsActive());
}

void BaseUIController::SetGameNumber(int seed, GameType) {
    textGameNumber->SetText(fmt::format("#{}", seed));
}

}  // namespace Solitaire
