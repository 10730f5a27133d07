// The screen shapes that the interface and the card layouts are designed for, from assets/resolutions.json.
#pragma once

#include <vector>

#include "cardgame/ui/asset_file.h"

namespace GameCore::UniversalUI {

struct ResolutionInfo {
    float ratio() const { return designCanvasSize.x / designCanvasSize.y; }

    void MapFields(JsonNode& json);

    std::string name;
    glm::vec2 designCanvasSize{0};
};

struct ResolutionPreset {
    static std::shared_ptr<const ResolutionPreset> Load();

    // The one whose ratio is nearest the screen's, the first among equals. Null when there is none with a finite ratio.
    const ResolutionInfo* BestMatchResolution() const;

    void MapFields(JsonNode& json) { json.Field("resolutionInfos", resolutionInfos); }

    std::vector<ResolutionInfo> resolutionInfos;
};

}  // namespace GameCore::UniversalUI
