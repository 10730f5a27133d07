// The start-up jobs that wake the outside services. A service that never answers holds the start-up for good.
#pragma once

#include <atomic>

#include "framework/job.h"
#include "platform/services/app_services.h"

namespace Solitaire {

// Waits for the app services' dependency check. A failed one is logged, and the start-up goes on.
class InitFirebaseJob final : public GameCore::CoroutineJob {
public:
    // Null unless the check has succeeded.
    static const Platform::AppServices::App* App() { return _app; }

private:
    Platform::Routine ExecuteCoroutine() override;

    static inline std::atomic<const Platform::AppServices::App*> _app = nullptr;
};

// Starts the social kit, and tells it of this start and of every return from the background.
class InitFacebookJob final : public GameCore::CoroutineJob {
    Platform::Routine ExecuteCoroutine() override;
};

// Listens for push messages, on Android only.
class InitFirebaseMessageJob final : public GameCore::Job {
    void Execute() override;
};

}  // namespace Solitaire
