// What the start-ups of both games have alike: the screen that shows while the start-up jobs run, and the first of
// those jobs, which bring up the services and the records side by side.
#pragma once

#include <memory>

#include "cardgame/ui/kit.h"
#include "framework/group_job.h"

namespace Solitaire {

struct StartScreen {
    Object& canvas;  // for the dialogs of the start-up's gates
    Object& middle;  // a column under the logo, for whatever the game shows while it starts
};

// The felt, before the themes are known, with the game's logo in the middle.
StartScreen BuildStartScreen(const std::string& logo);

// The engine's settings and the records, and once the records are there, the screen's orientation, the sounds and
// the themes; the social service meanwhile. With the analytics service too when the game starts it here rather than
// later on its own.
std::shared_ptr<GameCore::GroupJob> BuildServicesJob(bool withAnalytics);

}  // namespace Solitaire
