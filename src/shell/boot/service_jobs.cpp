#include "shell/boot/service_jobs.h"

#include "framework/runner.h"
#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/services/push_messaging.h"
#include "platform/services/social.h"

namespace Solitaire {

using namespace Platform;

Routine InitFirebaseJob::ExecuteCoroutine() {
    // Shared, because the program may quit, and take this routine with it, while the worker is still busy.
    const auto isComplete = std::make_shared<std::atomic<bool>>(false);
    AppServices& services = AppServices::Current();
    services.CheckDependencies([isComplete, &services](DependencyStatus status) {
        if (status == DependencyStatus::Available) {
            _app = &services.DefaultInstance();
        } else {
            Log::Error("Could not resolve all Firebase dependencies: {}", NameOf(status));
        }
        *isComplete = true;
    });
    co_await WaitUntil([&] { return isComplete->load(); });
}

Routine InitFacebookJob::ExecuteCoroutine() {
    if (!Social::Current().IsInitialized()) Social::Current().Init();
    co_await WaitUntil([] { return Social::Current().IsInitialized(); });

    Social::Current().ActivateApp();
    GameCore::Runner::OnAppResume.Add([] { Social::Current().ActivateApp(); });
}

void InitFirebaseMessageJob::Execute() {
    if (Application::RunningOn() != Application::PlatformId::Android) return;

    // The token is a secret that the game has no use for, so it is neither logged nor kept.
    PushMessaging::Current().OnTokenReceived.Add([](const std::string&) {});
    PushMessaging::Current().OnMessageReceived.Add(
        [](const PushMessage& message) { Log::Info("Received a new message from: {}", message.from); });
}

}  // namespace Solitaire
