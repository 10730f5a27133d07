#include "platform/desktop/rasteriser.h"

#include <algorithm>
#include <span>
#include <string_view>

#include <SDL_image.h>
#include <fmt/core.h>
#include <glm/geometric.hpp>

namespace Desktop {
namespace {

constexpr uint32_t kAlphaShift = 24;
constexpr uint32_t kColorBits = 0xFFFFFF;

// Below this share of its own size a drawing leaves out the shapes that its art marks as fine.
constexpr float kFineDetailScale = 0.25f;

// At four bytes a pixel the rows have no padding.
std::span<uint32_t> Pixels(const SDL_Surface& surface) {
    return {static_cast<uint32_t*>(surface.pixels), static_cast<size_t>(surface.w) * surface.h};
}

// The loader keeps a drawing's proportions and would leave a sliver of its last row or column empty, so the drawing
// is told to take the proportions of the pixels.
std::string Resized(std::string svg, glm::ivec2 size) {
    for (const std::string attribute : {" width=\"", " height=\""}) {
        const size_t start = svg.find(attribute);
        svg.erase(start, svg.find('"', start + attribute.size()) + 1 - start);
    }
    return svg.insert(svg.find('>'),
                      fmt::format(R"( width="{}" height="{}" preserveAspectRatio="none")", size.x, size.y));
}

Surface Draw(const Platform::Sprite& sprite, glm::ivec2 size) {
    const glm::vec2 scale = glm::vec2(size) / sprite.Size();
    const std::string svg =
        Resized(std::max(scale.x, scale.y) < kFineDetailScale ? WithoutFineDetail(sprite.Svg()) : sprite.Svg(), size);
    const Owned<SDL_RWops, SDL_RWclose> source(SDL_RWFromConstMem(svg.data(), svg.size()));
    const Surface drawn(Checked(IMG_LoadSizedSVG_RW(source.get(), size.x, size.y), "draw " + sprite.Name()));
    return Surface(Checked(SDL_ConvertSurfaceFormat(drawn.get(), kRasterFormat, 0), "convert a picture"));
}

// For each of `length` pixels, which of `source` it copies when both margins keep their size.
std::vector<int> StretchMiddle(int source, int length, float before, float after) {
    const int head = std::min<int>(std::ceil(before), std::min(source - 1, length) / 2);
    const int tail = std::min<int>(std::ceil(after), std::min(source - 1, length) / 2);

    std::vector<int> from(length);
    for (int i = 0; i < length; ++i) {
        if (i < head) {
            from[i] = i;
        } else if (i >= length - tail) {
            from[i] = source - (length - i);
        } else {
            from[i] = head + (2 * (i - head) + 1) * (source - head - tail) / (2 * (length - head - tail));
        }
    }
    return from;
}

// Assembled here rather than drawn in nine pieces, which would show seams while it is scaled or faded. The drawing is
// drawn at its own size, at the scale of its borders, but no larger than it is shown with room for both ends: one that
// states a size far beyond its borders would otherwise be drawn whole first, however small it is shown.
Surface DrawSliced(const Platform::Artwork& artwork) {
    const glm::vec4 border = artwork.sprite.Border() * artwork.borderScale;
    const glm::vec2 natural = max(round(artwork.sprite.Size() * artwork.borderScale), 1.f);
    const glm::vec2 ends = ceil(glm::vec2(border[0] + border[2], border[1] + border[3])) + 1.f;
    const glm::vec2 drawn = min(natural, max(glm::vec2(artwork.width, artwork.height), ends));
    const glm::vec2 shrink = drawn / natural;
    const Surface source = Draw(artwork.sprite, drawn);
    Surface result(Checked(SDL_CreateRGBSurfaceWithFormat(0, artwork.width, artwork.height, 32, source->format->format),
                           "make room for a picture"));

    const std::vector<int> columns =
        StretchMiddle(source->w, artwork.width, border[0] * shrink.x, border[2] * shrink.x);
    auto pixel = Pixels(*result).begin();
    for (const int row : StretchMiddle(source->h, artwork.height, border[1] * shrink.y, border[3] * shrink.y)) {
        const auto line = Pixels(*source).subspan(row * source->w);
        for (const int column : columns) *pixel++ = line[column];
    }
    return result;
}

void RoundCorners(SDL_Surface& surface, int radius) {
    radius = std::min({radius, surface.w / 2, surface.h / 2});
    for (int y = 0; y < radius; ++y) {
        for (int x = 0; x < radius; ++x) {
            const float cover =
                std::clamp(radius + 0.5f - length(glm::vec2(x, y) + 0.5f - glm::vec2(radius)), 0.f, 1.f);
            for (const int row : {y, surface.h - 1 - y}) {
                for (const int column : {x, surface.w - 1 - x}) {
                    uint32_t& pixel = Pixels(surface)[row * surface.w + column];
                    pixel = static_cast<uint32_t>((pixel >> kAlphaShift) * cover) << kAlphaShift | (pixel & kColorBits);
                }
            }
        }
    }
}

}  // namespace

std::string WithoutFineDetail(std::string svg) {
    const std::string_view mark = R"( class="fine")";
    for (size_t at = svg.find(mark); at != std::string::npos; at = svg.find(mark, at)) {
        at = svg.rfind('<', at);
        svg.erase(at, svg.find("/>", at) + 2 - at);
    }
    return svg;
}

Surface Rasterise(const Platform::Artwork& artwork) {
    Surface surface =
        artwork.borderScale > 0 ? DrawSliced(artwork) : Draw(artwork.sprite, {artwork.width, artwork.height});
    RoundCorners(*surface, artwork.cornerRadius);
    if (artwork.isSilhouette) {
        for (uint32_t& pixel : Pixels(*surface)) pixel |= kColorBits;
    }
    return surface;
}

bool IsOpaque(const SDL_Surface& surface) {
    return std::ranges::all_of(Pixels(surface), [](uint32_t pixel) { return pixel >> kAlphaShift == 0xFF; });
}

}  // namespace Desktop
