// What the local ads network shows in place of an ad. Until it is closed, by its button or the back key, nothing
// beneath it can be touched.
#pragma once

#include <optional>

#include "platform/core/callback.h"
#include "platform/scene/component.h"

namespace Platform {

// With rewardSeconds it is a rewarded ad, which counts them down. onClosed is told whether they had run out.
Component& ShowTestAdPanel(std::optional<int> rewardSeconds, Callback<bool> onClosed);

}  // namespace Platform
