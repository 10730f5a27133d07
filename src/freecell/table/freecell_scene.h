// The builders of the FreeCell build's two scenes: the start-up screen, whose start-up object runs the start-up jobs,
// and the table.
#pragma once

#include "platform/scene/world.h"

namespace Solitaire::FreeCell {

inline constexpr const char* kStartSceneName = "FreeCellStart";
inline constexpr const char* kGameSceneName = "FreeCellScene";

void BuildStartScene();
void BuildGameScene();

// Adds both and loads the first.
void AddScenes(Platform::World& world);

}  // namespace Solitaire::FreeCell
