// The app services are a family: Analytics, CrashLog, RemoteValues, DeepLinks and PushMessaging. This is what they
// have in common, the check at start-up that the machine can run them.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/services/outside_service.h"

namespace Platform {

enum class DependencyStatus { Available, Unavailable };

constexpr std::string_view NameOf(DependencyStatus status) {
    return status == DependencyStatus::Available ? "Available" : "Unavailable";
}

class AppServices : public OutsideService<AppServices> {
public:
    // The program as the services know it.
    struct App {
        std::string name;
    };

    // Returns at once. The continuation runs on a worker thread.
    virtual void CheckDependencies(std::function<void(DependencyStatus)> continuation) = 0;

    // From any thread. It lives as long as the services.
    virtual const App& DefaultInstance() const = 0;
};

}  // namespace Platform
