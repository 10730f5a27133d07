/*
 * Turns the preset name in a layout file into a set of screen shapes: none, the interface's shared
 * one, or one loaded for this layout.
 */
#include "table/card_layout_rows.h"

#include "cardgame/ui/asset_file.h"

namespace Solitaire::CardLayoutRows {
namespace {

constexpr const char* kInterfacePresetFile = "resolutions.json";

}  // namespace

void MapPreset(GameCore::JsonNode& json, std::shared_ptr<const ResolutionPreset>& preset) {
    std::string file;
    json.Field("preset", file);
    // When writing, `file` is still empty, and going on would clear the caller's preset.
    if (!json.IsReading()) return;

    if (file.empty()) {
        preset = nullptr;
    } else if (file == kInterfacePresetFile) {
        preset = ResolutionPreset::Load();
    } else {
        preset = std::make_shared<const ResolutionPreset>(GameCore::LoadAsset<ResolutionPreset>(file));
    }
}

}  // namespace Solitaire::CardLayoutRows
