// The builders of the Spider build's two scenes: the start-up screen, whose first frame runs the start-up jobs, and the
// table.
#pragma once

#include "platform/scene/world.h"

namespace Solitaire::Spider {

inline constexpr const char* kStartSceneName = "SpiderStart";
inline constexpr const char* kGameSceneName = "SpiderScene";

void BuildStartScene();
void BuildGameScene();

// Adds both and loads the first.
void AddScenes(Platform::World& world);

}  // namespace Solitaire::Spider
