// The one palette (assets/palette.json), spacing scale and set of text styles that every screen is made of. Lengths are
// canvas units.
#pragma once

#include "cardgame/ui/kit.h"

namespace Solitaire::Look {

struct Palette {
    void MapFields(GameCore::JsonNode& json);

    Color felt, panel, ink, quietInk, wash, accent, gold, red, bar, onBar, dim;
};

const Palette& Colors();

inline constexpr float kHair = 4;
inline constexpr float kGap = 8;
inline constexpr float kMargin = 16;
inline constexpr float kWideMargin = 24;

inline constexpr float kCornerRadius = 12;
inline constexpr float kTouchSize = 48;
inline constexpr float kIconSize = 24;
inline constexpr float kBarHeight = 56;

UI::TextStyle Title();
UI::TextStyle Heading();
UI::TextStyle Body();
UI::TextStyle Note();
UI::TextStyle Caption(Color color);  // on a button: one line, centred
UI::TextStyle OnBar();

UI::TextStyle Centred(UI::TextStyle style);
UI::TextStyle Tinted(UI::TextStyle style, Color color);

}  // namespace Solitaire::Look
