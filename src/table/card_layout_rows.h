// What the card layouts of both tables share. Each reads its tuning from a file of rows, one for each shape of screen,
// which names the preset of shapes it was tuned against; a layout takes the row of the shape nearest the screen's.
// The screen's safe area comes in pixels and enters the world at a hundred pixels to the unit.
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/scene/screen.h"
#include "shell/layout/resolution_preset.h"

namespace Solitaire::CardLayoutRows {

using GameCore::UniversalUI::ResolutionPreset;

inline constexpr float kInsetPixelsPerUnit = 100;

// Reads the file's "preset", the name of an asset of screen shapes, and loads it. The interface's own,
// "resolutions.json", is shared rather than read a second time. No name, no preset.
void MapPreset(GameCore::JsonNode& json, std::shared_ptr<const ResolutionPreset>& preset);

// Reads the file's rows. A layout can not be made without one, so a file that has none is damaged.
template <class Row>
void MapRows(GameCore::JsonNode& json, std::vector<Row>& rows) {
    json.Field("cardLayoutInfos", rows);
    if (json.IsReading() && rows.empty()) throw GameCore::JsonError("\"cardLayoutInfos\" holds no row");
}

// The row named after the preset's best match for the screen; the first row when no row has that name or there is no
// preset; none without rows.
template <class Row>
std::optional<Row> RowForScreen(const ResolutionPreset* preset, const std::vector<Row>& rows) {
    if (rows.empty()) return std::nullopt;
    if (const auto* best = preset ? preset->BestMatchResolution() : nullptr) {
        const auto row = std::ranges::find(rows, best->name, &Row::resolutionName);
        if (row != rows.end()) return *row;
    }
    return rows.front();
}

// The screen's unsafe bands (Screen::SafeAreaInsets) in world units.
inline Screen::Insets InWorld(const Screen::Insets& pixels) {
    return {pixels.top / kInsetPixelsPerUnit, pixels.bottom / kInsetPixelsPerUnit, pixels.left / kInsetPixelsPerUnit,
            pixels.right / kInsetPixelsPerUnit};
}

}  // namespace Solitaire::CardLayoutRows
