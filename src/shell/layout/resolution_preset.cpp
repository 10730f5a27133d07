#include "shell/layout/resolution_preset.h"

#include <algorithm>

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
    const auto difference = [](const ResolutionInfo& info) { return std::abs(info.ratio() - Screen::Aspect()); };
    return resolutionInfos.empty() ? nullptr : &*std::ranges::min_element(resolutionInfos, {}, difference);
}

}  // namespace GameCore::UniversalUI
