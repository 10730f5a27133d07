// The base of each game's interface: two control bars, which a tap on the table slides away, and the two sheets that
// take their place. In portrait the top bar always stays; in landscape it lies on the bottom one and goes with it.
#pragma once

#include "cardgame/game_types.h"
#include "cardgame/ui/base_bottom_dialog.h"
#include "cardgame/ui/bottom_control_bar.h"
#include "cardgame/ui/common_user_data.h"
#include "cardgame/ui/device_screen.h"

namespace Solitaire {

class RateMeDialog;
class StandardDialog;
class ToastNotification;

class BaseUIController : public Component {
public:
    // For builders.
    void Connect(UI::RectTransform& topBar, BottomControlBar& bottomBar, BaseBottomDialog& themeDialog,
                 BaseBottomDialog& settingDialog);

    void OnThemeClicked() { ShowBottomDialog(*_themeDialog); }
    void OnSettingClicked() { ShowBottomDialog(*_settingDialog); }
    void ShowBottomDialog(BaseBottomDialog& dialog);
    void OnBackKeyPressed();

    // A tap on the table. It counts only with the auto-hide setting on, and with bars and sheets at rest.
    void ToggleBottomBar();

    void ShowBottomBar(float time, float delay) { _bottomBar->Show(time, delay); }
    void HideBottomBar(float time, float delay) { _bottomBar->Hide(time, delay); }
    void ShowTopBar(float time, float delay);
    void HideTopBar(float time, float delay);
    bool IsShowBottomBar() const { return _bottomBar->IsShow(); }

    // Both at once, without a slide.
    void SetControlBarVisibility(bool isShow);

    virtual void SetGameNumber(int seed, GameType gameType);

    Handle<UI::Text> textScore;
    Handle<UI::Text> textTimer;
    Handle<UI::Text> textGameNumber;
    Handle<StandardDialog> standardDialog;
    Template<RateMeDialog> rateMeDialogTemplate;
    Handle<ToastNotification> toastNotification;

protected:
    void OnCreate() override;

private:
    void OnOrientationChanged(Orientation);
    void CloseBottomDialog();

    Handle<UI::RectTransform> _rtTopBar;
    Handle<BottomControlBar> _bottomBar;
    Handle<BaseBottomDialog> _themeDialog;
    Handle<BaseBottomDialog> _settingDialog;
    const CommonUserData& _commonUserData = Record<CommonUserData>();
    Handle<BaseBottomDialog> _openingDialog;
    bool _isShowdialog = false;  // a sheet is open or still closing
    bool _areBarsWithheld = false;
};

}  // namespace Solitaire
