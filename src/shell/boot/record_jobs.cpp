/*
 * The first job builds the record store and publishes it through the locator; the second fetches
 * it there and compares the saved launch time and version with the present ones. An ordinary start
 * changes no record.
 */
#include "shell/boot/record_jobs.h"

#include "cardgame/ui/common_user_data.h"
#include "framework/locator.h"
#include "persistence/data_system.h"
#include "platform/core/application.h"
#include "shell/config/rate_data.h"
#include "shell/config/shell_types.h"

namespace Solitaire {

using namespace GameCore;

void InitDataSystemJob::Execute() {
    // The types are registered before Load, which needs them to turn the files into records.
    TypeCollector::Load(CommonTypes());
    TypeCollector::Load(ShellTypes());

    auto serializer = std::make_unique<JsonDataSerializer>();
    serializer->Settings().binder = std::make_shared<SimpleSerializationBinder>();
    const auto dataSystem = std::make_shared<DataSystem>(std::move(serializer));
    dataSystem->Load();
    // Published only after loading, so whoever asks the locator gets a filled store.
    Locator<IDataSystem>::Set(dataSystem);
}

void CheckFirstLaunchJob::Execute() {
    IDataSystem& dataSystem = *Locator<IDataSystem>::Instance();
    auto& userData = dataSystem.Get<CommonUserData>();
    const auto& rateConfig = dataSystem.Get<RateConfig>();
    auto& rateData = dataSystem.Get<RateData>();
    const int64_t now = Clock::UnixSeconds();

    // Zero stands for "never launched", so the field must not be set to 0 later.
    const bool isFirstLaunch = userData.firstLaunchTime == 0;
    const bool isNewVersion = userData.currentVersion != Application::Version();
    if (!isFirstLaunch && !isNewVersion) return;

    if (isFirstLaunch) userData.firstLaunchTime = now;
    if (isNewVersion) {
        userData.updateGameTime = now;
        userData.currentVersion = Application::Version();
        rateData.lastShowTime = now;
        // Without this setting, a new version restarts only the waiting time: wins, streak and
        // status carry over, so a prompt already dealt with stays so.
        if (rateConfig.showAgainInNewVersion) {
            rateData.gamesWon = 0;
            rateData.winStreak = 0;
            rateData.status = RateStatus::NotShowYet;
        }
    }
    userData.Save(true);
    rateData.Save(true);
}

}  // namespace Solitaire
