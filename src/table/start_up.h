// What the start-ups of both games have alike: the screen that shows while the start-up jobs run, and the first of
// those jobs, which bring up the services and the records side by side.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "cardgame/ui/kit.h"
#include "cardgame/ui/shared_ui_config.h"
#include "framework/group_job.h"
#include "shell/audio/audio_list.h"
#include "shell/boot/config_jobs.h"
#include "shell/config/badge_list.h"

namespace Solitaire {

class ThemeManager;

struct StartScreen {
    Object& canvas;  // for the dialogs of the start-up's gates
    Object& middle;  // a column under the logo, for whatever the game shows while it starts
};

// The felt, before the themes are known, with the game's logo in the middle.
StartScreen BuildStartScreen(const std::string& logo);

// Runs what reads the start-up's assets, builds its jobs and sets them going. What it throws ends the program, as what
// a job throws does: the start could never finish.
void BeginStartUp(const std::function<void()>& begin);

// The engine's settings and the records, and once the records are there, the screen's orientation, the sounds and
// the themes; the social service meanwhile. With the analytics service too when the game starts it here rather than
// later on its own.
std::shared_ptr<GameCore::GroupJob> BuildServicesJob(bool withAnalytics);

// For a scene that is tried out on its own: it holds what a start-up would use, and starts nothing.
class TableTestBootstrap : public Component {
public:
    std::shared_ptr<ThemeManager> _themeManager;
    std::shared_ptr<SharedUIConfig> _sharedUIConfig;
    std::optional<GameCore::AudioList> _audioList;
    std::optional<BadgeList> _badgeList;
    bool _useAudio = false;
    bool _useAnalytics = false;
    std::shared_ptr<InitRemoteConfigJob> _initRemoteConfigJob;
};

}  // namespace Solitaire
