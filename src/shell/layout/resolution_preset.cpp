#include "shell/layout/resolution_preset.h"

#include <cmath>
#include <limits>

#include "platform/scene/screen.h"

namespace GameCore::UniversalUI {

void ResolutionInfo::MapFields(JsonNode& json) {
    json.Field("name", name);
    json.Field("designCanvasSize", designCanvasSize);
}

std::shared_ptr<const ResolutionPreset> ResolutionPreset::Load() {
    static const auto preset = std::make_shared<ResolutionPreset>(LoadAsset<ResolutionPreset>("resolutions.json"));
    return preset;
}

const ResolutionInfo* ResolutionPreset::BestMatchResolution() const {
    // A shape whose ratio is not a number, or is endless, is never nearer than the largest float.
    const float screenRatio = Screen::Aspect();
    const ResolutionInfo* best = nullptr;
    float bestDifference = std::numeric_limits<float>::max();
    for (const ResolutionInfo& info : resolutionInfos) {
        const float difference = std::abs(info.ratio() - screenRatio);
        if (difference < bestDifference) {
            best = &info;
            bestDifference = difference;
        }
    }
    return best;
}

}  // namespace GameCore::UniversalUI
