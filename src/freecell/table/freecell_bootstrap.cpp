#include "freecell/table/freecell_bootstrap.h"

#include "ads/ads_jobs.h"
#include "freecell/table/freecell_scene.h"
#include "freecell/table/listener_jobs.h"
#include "shell/boot/config_jobs.h"
#include "shell/boot/dynamic_link_job.h"
#include "shell/boot/engine_jobs.h"
#include "shell/boot/gate_jobs.h"
#include "shell/boot/record_jobs.h"
#include "shell/boot/service_jobs.h"
#include "shell/config/badge_list.h"
#include "table/start_up.h"

namespace Solitaire::FreeCell {

using std::make_shared;

void FreeCellBootstrap::OnCreate() {
    BeginStartUp([this] {
        Locator<SharedUIConfig>::Set(SharedUIConfig::Load());

        // The analytics listener is made now, so that the start-up's time counts from here; it binds last, once the
        // table is up, and so hears the scene's arrival.
        _sequence = make_shared<GameCore::SequenceGroupJob>();
        _sequence->Add(BuildServicesJob(false), make_shared<InitAudioListenerJob>(), make_shared<InitFirebaseJob>(),
                       make_shared<InitFirebaseDynamicLinkJob>(),
                       make_shared<InitRemoteConfigJob>(DefaultConfig::LoadAll("freecell")),
                       make_shared<LoadConfigsJob>(BadgeList::Load()), make_shared<CheckFirstLaunchJob>(),
                       make_shared<CheckForceUpdateJob>(*_scene.standardDialog),
                       make_shared<LoadSceneJob>(kGameSceneName), make_shared<InitAdsSystemJob>(),
                       make_shared<InitAdsListenerJob>(), make_shared<InitAnalyticsListenerJob>());
        _sequence->Run();
    });
}

}  // namespace Solitaire::FreeCell
