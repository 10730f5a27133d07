// The stand-in of the dependency check. All that the local services depend on is a folder to write in.
#pragma once

#include "platform/core/files.h"
#include "platform/services/app_services.h"
#include "platform/services/local/errands.h"

namespace Platform {

class LocalAppServices final : public AppServices {
public:
    explicit LocalAppServices(Files::Path folder) : _folder(std::move(folder)) {}

    void CheckDependencies(std::function<void(DependencyStatus)> continuation) override {
        _errands.RunOnWorkerThread([this, continuation] {
            std::error_code error;
            std::filesystem::create_directories(_folder, error);
            continuation(error ? DependencyStatus::Unavailable : DependencyStatus::Available);
        });
    }

    const App& DefaultInstance() const override { return _app; }

private:
    const Files::Path _folder;
    const App _app{.name = "local"};
    Errands _errands;
};

}  // namespace Platform
