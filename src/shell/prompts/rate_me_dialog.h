// Asks whether the player enjoys the game, and then for a rating if they do or for a mail if they do not. It gives one
// answer and destroys itself.
#pragma once

#include "cardgame/game_types.h"
#include "shell/prompts/email_picker_dialog.h"

namespace Solitaire {

class RateMeDialog final : public Component {
public:
    // The tag goes into the subject of the feedback mail.
    static RateMeDialog& Build(Object& root, const std::string& mailTag);

    void Show(Callback<RateResult> onDone);

    void OnLikeIt() { TurnTo(_dialogRate); }
    void OnDontLike() { TurnTo(_dialogFeedback); }
    void OnRate() { Finish(RateResult::Rate); }
    void OnRateNotNow() { Finish(RateResult::RateNotnow); }
    void OnSendFeedBack() { Finish(RateResult::SendFeedback); }
    void OnFeedBackNotNow() { Finish(RateResult::FeedbackNotNow); }

    Template<EmailPickerDialog> emailPickerTemplate;

private:
    void OnCreate() override;

    // Like a pop-up dialog, it takes the back key while it is open: the later questions' Not now. The first one wants
    // an answer.
    void OnBackKeyPressed();
    void TurnTo(Handle<UI::CanvasGroup> panel);
    void Finish(RateResult result);

    void PlayAnimShowBackground();
    void PlayAnimHideBackground();
    void PlayAnimShowDialog(UI::CanvasGroup& panel);
    void PlayAnimHideDialog(Callback<> then);

    Handle<UI::CanvasGroup> _dialogEnjoy, _dialogRate, _dialogFeedback;
    Handle<UI::Image> _imgBackground;
    float _imgBackgroundAlpha = 0;
    std::string _mailTag;
    Callback<RateResult> _onDone;
    Handle<UI::CanvasGroup> _currentDialog;
};

}  // namespace Solitaire
