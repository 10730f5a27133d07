// The start-up of the FreeCell build. As it is created it puts the timings in their slot and runs the whole start-up
// as one sequence of jobs: the services and records, the sounds, the configuration, the gates, the table, and last
// the ads and the analytics.
#pragma once

#include <memory>
#include <optional>

#include "cardgame/ui/kit.h"
#include "cardgame/ui/shared_ui_config.h"
#include "framework/group_job.h"
#include "shell/audio/audio_list.h"
#include "shell/boot/config_jobs.h"
#include "shell/config/badge_list.h"

namespace Solitaire {
class StandardDialog;
class ThemeManager;
}  // namespace Solitaire

namespace Solitaire::FreeCell {

class FreeCellBootstrap final : public Component {
public:
    struct Scene {
        Handle<StandardDialog> standardDialog;
    };

    explicit FreeCellBootstrap(Scene scene) : _scene(std::move(scene)) {}

private:
    void OnCreate() override;

    Scene _scene;
    std::shared_ptr<GameCore::SequenceGroupJob> _sequence;
};

// For a scene that is tried out on its own: it holds what a start-up would use, and starts nothing.
class FreeCellTestBootstrap final : public Component {
public:
    std::shared_ptr<ThemeManager> _themeManager;
    std::shared_ptr<SharedUIConfig> _sharedUIConfig;
    std::optional<GameCore::AudioList> _audioList;
    std::optional<BadgeList> _badgeList;
    bool _useAudio = false;
    bool _useAnalytics = false;
    std::shared_ptr<InitRemoteConfigJob> _initRemoteConfigJob;
};

}  // namespace Solitaire::FreeCell
