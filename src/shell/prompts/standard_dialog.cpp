/*
 * Copies the public fields into the labels at each Show, so a field changed while the dialog is
 * open appears only at the next showing.
 */
#include "shell/prompts/standard_dialog.h"

namespace Solitaire {

void StandardDialog::Show(CallBack callback) {
    _callback = std::move(callback);
    _textTitle->SetText(title);
    _textContent->SetText(content);
    _textButtonAccept->SetText(buttonAccept);
    _textButtonCancel->SetText(buttonCancel);
    _buttonAccept->Owner().SetActive(!buttonAccept.empty());
    _buttonCancel->Owner().SetActive(!buttonCancel.empty());
    PlayShowAnimation();
}

void StandardDialog::OnAcceptClicked() {
    // The callback runs before closeOnAccept is read, so it can still decide whether the dialog
    // stays open.
    _callback.OnAccept();
    if (closeOnAccept) Close();
}

void StandardDialog::OnCancelClicked() {
    _callback.OnCancel();
    Close();
}

void StandardDialog::OnBackKeyPressed() {
    if (_buttonCancel->Owner().IsActive()) OnCancelClicked();
}

}  // namespace Solitaire
