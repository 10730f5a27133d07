/*
 * Gathers the default texts, decides whether remote ones may replace them, and hands the result to
 * the data system. InitRemoteConfigJob registers the RemoteConfig that LoadConfigsJob later takes
 * from the Locator, so the jobs must run in that order, with the data system registered before the
 * second. Between runs, the preferences carry the version and the time of its first start, on
 * which the decision rests.
 */
#include "shell/boot/config_jobs.h"

#include <map>

#include "framework/locator.h"
#include "persistence/data_system.h"
#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/core/preferences.h"
#include "platform/services/analytics.h"
#include "platform/services/remote_values.h"
#include "shell/config/common_utils.h"
#include "shell/config/config_records.h"
#include "shell/config/level_config.h"
#include "shell/config/remote_config.h"

namespace Solitaire {
namespace {

using GameCore::IDataSystem;
using GameCore::Locator;
using Platform::Analytics;
using Platform::RemoteValues;

constexpr double kNoCache = 0;
constexpr double kCacheHours = 2;

int LastFetchTime() {
    try {
        return static_cast<int>(RemoteValues::Current().FetchTime());
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        // A service that throws counts as one that never fetched: 0 is not later than a stored
        // start time, so StartKnownVersion keeps to the default texts.
        return 0;
    }
}

}  // namespace

std::vector<DefaultConfig> DefaultConfig::LoadAll(const std::string& game) {
    const Files::Path folder = Application::AssetsPath() / "config";
    // A game's own text stands in for the shared one: each build has a configuration of its own, where the two may
    // differ, as in the scheme of their shared links.
    std::map<std::string, Files::Path> files;
    // The order matters: the game's folder comes second, and insert_or_assign lets its file
    // replace the shared one of the same name. With rateConfig.json in both, the game's is read.
    for (const Files::Path& inFolder : {folder, folder / game}) {
        for (const Files::Path& file : Files::List(inFolder)) {
            if (file.extension() == ".json") files.insert_or_assign(file.stem(), file);
        }
    }
    if (files.empty()) throw std::runtime_error("There are no configuration texts in " + folder.string());

    std::vector<DefaultConfig> configs;
    for (const auto& [name, file] : files) configs.push_back({name, Files::Read(file)});
    return configs;
}

void InitRemoteConfigJob::Execute() {
    const auto config = std::make_shared<RemoteConfig>();
    // Registered even when the service is not used, since LoadConfigsJob dereferences it in either
    // case.
    Locator<RemoteConfig>::Set(config);
    for (const auto& [name, text] : _defaultConfigs) config->AddDefaultData(name, text);

    const int versionNumber = CommonUtils::VersionNumber(Application::Version());
    RemoteValues::Current().settings.isDeveloperMode = Application::IsDebugBuild();
    Analytics::Current().SetUserProperty("tester", Application::IsDebugBuild() ? "1" : "0");
    Analytics::Current().SetUserProperty("version_number", std::to_string(versionNumber));

    if (!_useFirebase) return;
    // Compared as whole strings, so any change of version, even to a lower one, counts as new.
    if (Preferences::GetString(kRCVersion) == Application::Version()) {
        StartKnownVersion(*config);
    } else {
        StartNewVersion(*config);
    }
}

void InitRemoteConfigJob::StartNewVersion(RemoteConfig& config) {
    Preferences::SetString(kRCVersion, std::string(Application::Version()));
    // Stored before the fetch begins, so that what this fetch brings can count as newer on a later
    // start. UseRemoteConfig is left untouched here, and this run does not switch to remote texts.
    Preferences::SetInt(RCUpdateTime, static_cast<int>(Clock::UnixSeconds()));
    Preferences::Save();
    config.Fetch(kNoCache);
    Log::Info("[FRC] New update, use default value instead");
}

void InitRemoteConfigJob::StartKnownVersion(RemoteConfig& config) {
    // With a first start at 1000, a last fetch at 1003 allows remote texts and one at 900, made
    // under an earlier version, does not. The time is read before this run starts its own fetch,
    // so it tells of an earlier one.
    config.UseRemoteConfig = Preferences::GetInt(RCUpdateTime) < LastFetchTime();
    // A debug build asks for fresh values at each start, while others accept cached ones.
    config.Fetch(Application::IsDebugBuild() ? kNoCache : kCacheHours);
    Log::Info("[FRC] Use Firebase ({}) - {}", config.UseRemoteConfig ? "True" : "False",
              RemoteValues::Current().GetValue("variant"));
}

void LoadConfigsJob::Execute() {
    IDataSystem& dataSystem = *Locator<IDataSystem>::Instance();
    const RemoteConfig& config = *Locator<RemoteConfig>::Instance();

    dataSystem.SetDefault<AppInfos>(config.GetData("appInfos").value_or(""));
    dataSystem.SetDefault<RateConfig>(config.GetData("rateConfig").value_or(""));
    dataSystem.SetDefault<APIConfig>(config.GetData("apiConfig").value_or(""));
    dataSystem.SetDefault<LevelConfig>(config.GetData("levelConfig").value_or(""));
    dataSystem.SetDefault<FreeCellXPConfig>(config.GetData("freecellXPConfig").value_or(""));
    // Setup works on the record that the data system returns, so it has to follow the SetDefault
    // for LevelConfig.
    dataSystem.Get<LevelConfig>().Setup(_badgeList);
}

}  // namespace Solitaire
