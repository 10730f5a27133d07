// The console's colours and measures. Every length is a multiple of the font's size, so the whole follows the screen.
#pragma once

#include <string_view>

#include <imgui.h>

namespace PocketTerminal::Look {

constexpr ImU32 Rgb(unsigned rgb, unsigned alpha = 0xff) {
    return IM_COL32(rgb >> 16, (rgb >> 8) & 0xff, rgb & 0xff, alpha);
}

constexpr ImU32 kFelt = Rgb(0x0f5a3c);
constexpr ImU32 kInk = Rgb(0x1f2a2e);
constexpr ImU32 kWell = Rgb(0x151d20);  // what lies below the panel's surface: editors and the log
constexpr ImU32 kRaised = Rgb(0x2c3b40);
constexpr ImU32 kAccent = Rgb(0x16794f);
constexpr ImU32 kGold = Rgb(0xf2b84b);
constexpr ImU32 kAlarm = Rgb(0xff8f85);
constexpr ImU32 kText = Rgb(0xf4f1e8);
constexpr ImU32 kQuietText = Rgb(0xb4c4c2);

// In whole pixels, which keeps edges sharp.
float Em(float count);

void ApplyStyle();

// The tools' four icons, and "back", "close", "folded" and "unfolded". Any other name draws nothing.
void DrawIcon(std::string_view name, ImVec2 centre, ImU32 colour);

}  // namespace PocketTerminal::Look
