/*
 * Builds the whole start-up in one callback and runs it as a single sequence of jobs. The log hook
 * is put in place before that, so messages from the jobs reach the crash log once it is installed.
 * The dialogs and the tip text come from the scene, and the remaining jobs exchange their results
 * through the locator and the records.
 */
#include "spider/table/spider_bootstrap.h"

#include "ads/ads_jobs.h"
#include "platform/core/application.h"
#include "platform/core/files.h"
#include "platform/services/crash_log.h"
#include "shell/boot/config_jobs.h"
#include "shell/boot/dynamic_link_job.h"
#include "shell/boot/engine_jobs.h"
#include "shell/boot/gate_jobs.h"
#include "shell/boot/record_jobs.h"
#include "shell/boot/service_jobs.h"
#include "shell/boot/show_tips_job.h"
#include "shell/config/badge_list.h"
#include "spider/table/listener_jobs.h"
#include "spider/table/spider_boot_jobs.h"
#include "spider/table/spider_scene.h"
#include "table/start_up.h"

namespace Solitaire::Spider {
namespace {

using std::make_shared;

// The solutions of the tutorial deals, as the game server would send them.
Files::Path TutorialFile() {
    return Application::AssetsPath() / "deals" / "tutorial.json";
}

}  // namespace

void SpiderBootstrap::OnFirstFrame() {
    _crashLogHook.emplace([](Log::Level, std::string_view message) {
        // The services go before the world does, and the world may still have something to say.
        if (Platform::CrashLog::IsInstalled()) Platform::CrashLog::Current().Write(message);
    });
    BeginStartUp([this] {
        Locator<SharedUIConfig>::Set(SharedUIConfig::Load());

        const auto group = BuildServicesJob(true);

        // Kept in a member, so the sequence lives on after this callback has returned.
        _sequence = make_shared<GameCore::SequenceGroupJob>();
        // The order carries dependencies: the remote configuration comes before the job that
        // copies its texts, and the tutorial deals enter the store before its stock is counted.
        // The tutorial file is read here, while the list is built, not when its job runs.
        _sequence->Add(make_shared<GDPRJob>(*_scene.gdprDialog), make_shared<ShowTipsJob>(_scene.textTips), group,
                       make_shared<InitAudioListenerJob>(), make_shared<InitAnalyticsListenerJob>(),
                       make_shared<InitRemoteConfigJob>(DefaultConfig::LoadAll("spider")),
                       make_shared<LoadConfigsJob>(BadgeList::Load()), make_shared<LoadSpiderConfigJob>(),
                       make_shared<CheckFirstLaunchJob>(), make_shared<InitFirebaseDynamicLinkJob>(),
                       make_shared<InitFirebaseMessageJob>(), make_shared<CheckForceUpdateJob>(*_scene.standardDialog),
                       make_shared<InitTutorialMatchJob>(Files::Read(TutorialFile()), TutorialFile().string()),
                       make_shared<InitSpiderWinnableDealJob>(), make_shared<LoadSceneJob>(kGameSceneName),
                       make_shared<InitRecordMatchJob>(), make_shared<InitAdsSystemJob>(),
                       make_shared<InitAdsListenerJob>());
        _sequence->Run();
    });
}

}  // namespace Solitaire::Spider
