// The start-up of the Spider build. At its first frame it copies the log to the crash reporter's, puts the timings in
// their slot, and runs the whole start-up as one sequence of jobs: consent, a tip, the services and records, the
// listeners, the configuration, the gates, the deals, the table, and last the record upload and the ads.
#pragma once

#include <optional>

#include "cardgame/ui/kit.h"
#include "cardgame/ui/shared_ui_config.h"
#include "framework/group_job.h"
#include "platform/core/log.h"
#include "shell/audio/audio_list.h"
#include "shell/boot/config_jobs.h"
#include "shell/config/badge_list.h"
#include "spider/table/spider_boot_jobs.h"
#include "table/start_up.h"

namespace Solitaire {
class GDPRDialog;
class StandardDialog;
class ThemeManager;
}  // namespace Solitaire

namespace Solitaire::Spider {

class SpiderBootstrap final : public Component {
public:
    struct Scene {
        Handle<UI::Text> textTips;
        Handle<GDPRDialog> gdprDialog;
        Handle<StandardDialog> standardDialog;
    };

    explicit SpiderBootstrap(Scene scene) : _scene(std::move(scene)) {}

private:
    void OnFirstFrame() override;

    Scene _scene;
    std::optional<Log::Hook> _crashLogHook;  // for the rest of the run
    std::shared_ptr<GameCore::SequenceGroupJob> _sequence;
};

// For a scene that is tried out on its own: it holds what a start-up would use, and starts nothing.
class SpiderTestBootstrap final : public TableTestBootstrap {
public:
    std::shared_ptr<InitTutorialMatchJob> _initTutorialMatchJob;
};

}  // namespace Solitaire::Spider
