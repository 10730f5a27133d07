// A colour with straight alpha, each channel from 0 to 1.
#pragma once

#include <optional>
#include <string_view>

#include <glm/vec4.hpp>

namespace Platform {

using Color = glm::vec4;

inline const Color kWhite{1};
inline const Color kClear{0};

inline Color WithAlpha(Color color, float alpha) {
    color.a = alpha;
    return color;
}

// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or one of a few plain names such as "red".
std::optional<Color> ParseHtmlColor(std::string_view text);

}  // namespace Platform
