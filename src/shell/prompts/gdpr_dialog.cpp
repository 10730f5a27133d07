/*
 * Holds the caller's callback while the consent pop-up is open and runs it once the player
 * accepts, just after the hide animation starts; opening the policy leaves the pop-up as it is.
 */
#include "shell/prompts/gdpr_dialog.h"

#include "shell/prompts/publisher.h"

namespace Solitaire {

void GDPRDialog::Show(Callback<> OnAccept) {
    _onAccept = std::move(OnAccept);
    PlayShowAnimation();
}

void GDPRDialog::Accept() {
    PlayHideAnimation(HideCompletion::Deactive);
    _onAccept();
}

void GDPRDialog::OpenTOSLink() {
    Platform::FrontEnd::Current().OpenUrl(Publisher::Get().PrivacyPolicyUrl());
}

}  // namespace Solitaire
