/*
 * Turns a colour name or hexadecimal text into channel values, and gives nothing for text of
 * another shape.
 */
#include "platform/scene/color.h"

#include <charconv>
#include <map>

namespace Platform {

std::optional<Color> ParseHtmlColor(std::string_view text) {
    static const std::map<std::string_view, std::string_view> kNames = {
        {"black", "#000000"}, {"white", "#ffffff"},  {"grey", "#808080"},   {"red", "#ff0000"},  {"green", "#008000"},
        {"blue", "#0000ff"},  {"yellow", "#ffff00"}, {"orange", "#ffa500"}, {"cyan", "#00ffff"}, {"magenta", "#ff00ff"},
    };
    if (const auto named = kNames.find(text); named != kNames.end()) text = named->second;
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);

    // Five digits count as pairs and then fail, since 5 % 2 is 1.
    const size_t digits = text.size() > 4 ? 2 : 1;
    const size_t channels = text.size() / digits;
    if (text.size() % digits != 0 || channels < 3 || channels > 4) return std::nullopt;

    // White to start with, so a colour without alpha digits stays opaque.
    Color color = kWhite;
    for (size_t i = 0; i < channels; ++i) {
        const char* first = text.data() + i * digits;
        unsigned value = 0;
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
        // One digit f is 15 / 15 and two are 255 / 255, so both reach 1.
        color[i] = value / (digits == 2 ? 255.f : 15.f);
    }
    return color;
}

}  // namespace Platform
