// A sandbox with the local services, in which start-up jobs can be run, and run again as after a restart.
#pragma once

#include "framework/locator.h"
#include "persistence/data_system.h"
#include "platform/core/preferences.h"
#include "platform/services/local/local_services.h"
#include "shell/boot/config_jobs.h"
#include "shell/boot/record_jobs.h"
#include "support/sandbox.h"

namespace Testing {

struct BootRig : FrameSandbox {
    BootRig() { Restart(); }

    template <class Job, class... Args>
    static GameCore::JobPtr RunJob(Args&&... args) {
        const GameCore::JobPtr job = std::make_shared<Job>(std::forward<Args>(args)...);
        job->Run();
        return job;
    }

    template <class Record>
    static Record& Get() {
        return GameCore::Locator<GameCore::IDataSystem>::Instance()->Get<Record>();
    }

    // Forgets all that is not in the data folder.
    void Restart(const Platform::LocalServices::Options& options = {}) {
        services.emplace(options);
        Preferences::Load();
        RunJob<Solitaire::InitDataSystemJob>();
    }

    static void LoadConfigs(
        std::vector<Solitaire::DefaultConfig> defaults = Solitaire::DefaultConfig::LoadAll("spider")) {
        RunJob<Solitaire::InitRemoteConfigJob>(std::move(defaults));
        RunJob<Solitaire::LoadConfigsJob>(Solitaire::BadgeList::Load());
    }

    Lines TakeInfo() { return TakeLog(Log::Level::Info); }

    std::optional<Platform::LocalServices> services;
};

}  // namespace Testing
