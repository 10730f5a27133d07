/*
 * Both jobs hold the start-up by waiting on a condition. For consent, the dialog's callback turns
 * the condition true; for an old version, nothing does. Consent is kept in the preferences, while
 * the version rule comes from AppInfos.
 */
#include "shell/boot/gate_jobs.h"

#include "cardgame/signals.h"
#include "platform/core/application.h"
#include "platform/core/preferences.h"
#include "shell/config/common_utils.h"
#include "shell/config/config_records.h"

namespace Solitaire {
namespace {

constexpr const char* kConsent = "GDPR_Consent";

// Version "1.2.3" counts as 12300, so a minimum of "1.3", 13000, makes it too old. An empty
// minimum lets every version pass, as does an unreadable one, which counts as 0.
bool IsTooOld(const AppInfos& infos) {
    using CommonUtils::VersionNumber;
    return !infos.forceUpdateVersion.empty() &&
           VersionNumber(Application::Version()) < VersionNumber(infos.forceUpdateVersion);
}

void OpenUpdatePage() {
    SignalHub::Fire<ForceUpdateClickSignal>();
    const auto& infos = Record<AppInfos>();
    CommonUtils::OpenPage(infos.forceUpdateUrl.empty() ? infos.StoreUrl() : infos.forceUpdateUrl);
}

}  // namespace

Routine GDPRJob::ExecuteCoroutine() {
    _hasConsent = Preferences::GetInt(kConsent) == 1;
    if (!_hasConsent) {
        co_await Platform::WaitForNextFrame();
        AskForConsent();
    }
    co_await Platform::WaitUntil([this] { return _hasConsent; });
}

void GDPRJob::AskForConsent() {
    const auto accept = [this] {
        _hasConsent = true;
        Preferences::SetInt(kConsent, 1);
        Preferences::Save();
    };
    _dialog->Show({this, accept});
}

Routine CheckForceUpdateJob::ExecuteCoroutine() {
    // Decided once and captured by value: when false, the wait below never ends in this run.
    const bool mayPass = !IsTooOld(Record<AppInfos>());
    if (!mayPass) DemandUpdate();
    co_await Platform::WaitUntil([mayPass] { return mayPass; });
}

void CheckForceUpdateJob::DemandUpdate() {
    SignalHub::Fire<ForceUpdateShowSignal>();

    const auto& infos = Record<AppInfos>();
    _dialog->title = infos.forceUpdateTitle;
    _dialog->content = infos.forceUpdateMessage;
    _dialog->buttonAccept = infos.forceUpdateButton;
    _dialog->buttonCancel = "";
    // The dialog stays up after the tap, so a player who comes back from the store can open the
    // page again.
    _dialog->closeOnAccept = false;
    _dialog->Show({.OnAccept = &OpenUpdatePage});
}

}  // namespace Solitaire
