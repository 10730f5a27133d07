/*
 * Reads the palette from its asset and builds the text styles from it. Each style is returned by
 * value, so a caller may change its size or weight without touching other screens.
 */
#include "cardgame/ui/look.h"

#include "cardgame/ui/asset_file.h"

namespace Solitaire::Look {

using Platform::FontWeight;

void Palette::MapFields(GameCore::JsonNode& json) {
    json.Field("felt", felt);
    json.Field("panel", panel);
    json.Field("ink", ink);
    json.Field("quietInk", quietInk);
    json.Field("wash", wash);
    json.Field("accent", accent);
    json.Field("gold", gold);
    json.Field("red", red);
    json.Field("bar", bar);
    json.Field("onBar", onBar);
    json.Field("dim", dim);
}

const Palette& Colors() {
    // Loaded on the first call and kept for the rest of the run, so a later edit of the file is
    // not picked up.
    static const auto palette = GameCore::LoadAsset<Palette>("palette.json");
    return palette;
}

UI::TextStyle Title() {
    return {22, FontWeight::Bold, Colors().ink};
}

UI::TextStyle Heading() {
    return {17, FontWeight::Bold, Colors().ink};
}

UI::TextStyle Body() {
    return {16, FontWeight::Regular, Colors().ink};
}

UI::TextStyle Note() {
    return {13, FontWeight::Regular, Colors().quietInk};
}

UI::TextStyle Caption(Color color) {
    // The last value turns wrapping off, here and in OnBar.
    return {16, FontWeight::Bold, color, UI::Alignment::MiddleCenter, false};
}

UI::TextStyle OnBar() {
    return {17, FontWeight::Bold, Colors().onBar, UI::Alignment::MiddleLeft, false};
}

// Works on its own copy and changes the alignment alone: Centred(Title()) is still 22 and bold.
UI::TextStyle Centred(UI::TextStyle style) {
    style.alignment = UI::Alignment::MiddleCenter;
    return style;
}

UI::TextStyle Tinted(UI::TextStyle style, Color color) {
    style.color = color;
    return style;
}

}  // namespace Solitaire::Look
