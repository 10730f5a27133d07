// The pop-up for every question and warning: a title, a text and up to two buttons. Set the fields, then call Show;
// they keep their values from one showing to the next.
#pragma once

#include "cardgame/ui/base_dialog.h"

namespace Solitaire {

class StandardDialog final : public BaseDialog {
public:
    struct CallBack {
        Callback<> OnAccept;
        Callback<> OnCancel;
    };

    static StandardDialog& Build(Object& root);

    void Show(CallBack callback);
    void Close() { PlayHideAnimation(HideCompletion::Deactive); }

    void OnAcceptClicked();
    void OnCancelClicked();

    std::string title;
    std::string content;
    std::string buttonAccept;  // empty for no such button
    std::string buttonCancel;
    bool closeOnAccept = true;

private:
    // Its cancel button, when it shows one. The forced update's notice shows none, and keeps the key.
    void OnBackKeyPressed() override;

    Handle<UI::Text> _textTitle, _textContent, _textButtonAccept, _textButtonCancel;
    Handle<UI::Button> _buttonAccept, _buttonCancel;
    CallBack _callback;
};

}  // namespace Solitaire
