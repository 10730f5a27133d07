/*
 * Paints a picture's quads in their order, either over the whole window or only within the areas
 * that changed. Paint first turns each quad into a stroke: its place in pixels from the top, the
 * texture to copy and the pixels that it may touch. Damage compares the quads with those of the
 * picture before and collects areas from the strokes. PaintWithin then clears each area and paints
 * again whatever meets it. The strokes are matched to quads by index and point into the texture
 * cache, so they serve for one picture only.
 */
#include "platform/desktop/painter.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <unordered_map>

namespace Desktop {
namespace {

using Platform::Quad;

constexpr int kMostDamagedAreas = 6;
constexpr float kShareWorthMending = 0.6f;  // of the window; beyond it, all is painted afresh

SDL_Color Bytes(Platform::Color color) {
    // Clamping comes first, as a number outside a byte's range would not convert to a meaningful
    // byte. A half becomes 127.5 and so 128.
    const glm::vec<4, Uint8> bytes = round(clamp(color, 0.f, 1.f) * 255.f);
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

SDL_BlendMode BlendMode(const Quad& quad, bool isOpaque) {
    if (quad.isAdditive) return SDL_BLENDMODE_ADD;
    // Without blending, the pixels below are simply replaced, which gives the same result only if
    // nothing shines through. A turned quad blends even when opaque, for its slanted edges.
    return isOpaque && quad.tint.a >= 1 && quad.rotation == 0 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

SDL_Rect Overlap(const SDL_Rect& one, const SDL_Rect& other) {
    SDL_Rect overlap{};
    SDL_IntersectRect(&one, &other, &overlap);
    return overlap;
}

bool Meet(const SDL_Rect& one, const SDL_Rect& other) {
    return SDL_HasIntersection(&one, &other) == SDL_TRUE;
}

SDL_Rect Union(const SDL_Rect& one, const SDL_Rect& other) {
    SDL_Rect both{};
    SDL_UnionRect(&one, &other, &both);
    return both;
}

int64_t Area(const SDL_Rect& rect) {
    // In 64 bits, so that the product of two large sides does not overflow.
    return static_cast<int64_t>(rect.w) * rect.h;
}

// Areas that meet are joined, and too many become one.
void AddTo(std::vector<SDL_Rect>& areas, SDL_Rect area) {
    if (SDL_RectEmpty(&area)) return;
    for (size_t i = 0; i < areas.size();) {
        if (Meet(areas[i], area)) {
            area = Union(area, areas[i]);
            areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(i));
            // The box around two areas also covers corners that neither had, so it may meet an
            // area that was already passed. The search therefore starts again, and the areas in
            // the list stay apart from one another.
            i = 0;
        } else {
            ++i;
        }
    }
    areas.push_back(area);
    // A seventh separate area makes one box of them all, as each area costs another pass over all
    // quads.
    if (areas.size() > kMostDamagedAreas) {
        for (size_t i = 1; i < areas.size(); ++i) areas[0] = Union(areas[0], areas[i]);
        areas.resize(1);
    }
}

// Only a start for the search: quads that share it are compared whole.
size_t Hash(const Quad& quad) {
    size_t hash = quad.content.index();
    for (const float number : {quad.box.min.x, quad.box.min.y, quad.box.max.x, quad.box.max.y, quad.depth}) {
        hash = hash * 31 + std::hash<float>()(number);
    }
    return hash;
}

}  // namespace

Painter::Painter(SDL_Renderer& renderer, Typeface& typeface) : _renderer(renderer), _textures(renderer, typeface) {
    SDL_RendererInfo info{};
    // When SDL can not describe the renderer, it counts as one that keeps nothing, and every
    // picture is painted whole.
    _keepsWhatItPainted = SDL_GetRendererInfo(&renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void Painter::Paint(const Platform::Picture& picture, const Platform::Picture* before) {
    // The size comes first, because the strokes need it to turn the picture upside down and to
    // clip.
    _size = picture.size;
    _textures.Prepare(picture);
    _strokes.clear();
    for (const Quad& quad : picture.quads) _strokes.push_back(StrokeOf(quad, true));

    const SDL_Rect whole{0, 0, _size.x, _size.y};
    // The sizes must agree, since the strokes of both pictures are measured with the one in _size.
    const bool canMend = _keepsWhatItPainted && before && before->size == picture.size;
    for (const SDL_Rect& area : canMend ? Damage(picture, *before) : std::vector{whole}) PaintWithin(picture, area);
    SDL_RenderSetClipRect(&_renderer, nullptr);
    _textures.EndFrame();
}

// Where a quad that is not in both pictures, in the same order among those that are, lies now or lay before. A quad
// painted over that, which would not come out the same in part, is painted whole.
std::vector<SDL_Rect> Painter::Damage(const Platform::Picture& picture, const Platform::Picture& before) {
    std::unordered_multimap<size_t, size_t> earlier;
    for (size_t i = 0; i < before.quads.size(); ++i) earlier.emplace(Hash(before.quads[i]), i);

    std::vector<SDL_Rect> areas;
    std::vector<bool> isKept(before.quads.size());
    // Matches only move forward, which keeps the order. If A B C becomes B A C, B matches at 1 and
    // C at 2, but A, at 0, comes too early: it counts as new and as gone, so that its overlap with
    // B is painted afresh.
    size_t next = 0;  // in `before`, the first that may still be matched
    for (size_t i = 0; i < picture.quads.size(); ++i) {
        std::optional<size_t> match;
        const auto [first, last] = earlier.equal_range(Hash(picture.quads[i]));
        for (auto candidate = first; candidate != last; ++candidate) {
            const size_t at = candidate->second;
            // Equal quads come out of the map in no promised order. Taking the earliest leaves the
            // later ones for the quads that follow.
            if (at >= next && (!match || at < *match) && before.quads[at] == picture.quads[i]) match = at;
        }
        if (match) {
            isKept[*match] = true;
            next = *match + 1;
        } else {
            AddTo(areas, _strokes[i].reach);
        }
    }
    for (size_t i = 0; i < before.quads.size(); ++i) {
        // What has gone leaves a hole where it lay, so its old reach is damage as well.
        if (!isKept[i]) AddTo(areas, StrokeOf(before.quads[i], false).reach);
    }

    // An area that grew may now cut through a stroke that was checked before, so the rounds go on
    // until one changes nothing. They do end: areas only grow or join, so a stroke that is once
    // covered stays covered.
    for (bool hasGrown = true; hasGrown;) {
        hasGrown = false;
        for (const Stroke& stroke : _strokes) {
            const auto isMet = [&](const SDL_Rect& area) { return Meet(area, stroke.reach); };
            const auto isWithin = [&](const SDL_Rect& area) {
                return Area(Overlap(area, stroke.reach)) == Area(stroke.reach);
            };
            if (!stroke.isExactInPart && std::ranges::any_of(areas, isMet) && !std::ranges::any_of(areas, isWithin)) {
                AddTo(areas, stroke.reach);
                hasGrown = true;
            }
        }
    }

    int64_t damaged = 0;
    for (const SDL_Rect& area : areas) damaged += Area(area);
    // The areas do not overlap, so their sum counts no pixel twice. In a window of 1000 by 500,
    // more than about 300,000 damaged pixels mean painting everything.
    if (damaged > kShareWorthMending * _size.x * _size.y) return {{0, 0, _size.x, _size.y}};
    return areas;
}

void Painter::PaintWithin(const Platform::Picture& picture, const SDL_Rect& area) {
    SDL_RenderSetClipRect(&_renderer, &area);
    SDL_SetRenderDrawColor(&_renderer, 0, 0, 0, 255);
    SDL_SetRenderDrawBlendMode(&_renderer, SDL_BLENDMODE_NONE);
    // The area is wiped to opaque black first, or blended quads would be laid over their own
    // earlier pixels and come out stronger.
    SDL_RenderFillRect(&_renderer, &area);

    for (size_t i = 0; i < picture.quads.size(); ++i) {
        const Quad& quad = picture.quads[i];
        const Stroke& stroke = _strokes[i];
        // A quad shows only where its own clip, the window and the damaged area overlap. The clip
        // leaves the pixels outside the area as they were.
        const SDL_Rect clip = Overlap(FromTop(quad.clip.Overlap({{0, 0}, _size})), area);
        if (SDL_RectEmpty(&clip) || !Meet(clip, stroke.reach)) continue;
        SDL_RenderSetClipRect(&_renderer, &clip);
        Paint(quad, stroke);
    }
}

// The target is where the content is laid, the reach what it may change after turning and
// clipping. Lettering looks up its texture even for a quad that is not to be painted, because its
// target depends on the texture's size.
Painter::Stroke Painter::StrokeOf(const Quad& quad, bool isToBePainted) {
    Stroke stroke;
    stroke.target = FromTop(quad.box);
    const auto* artwork = std::get_if<Platform::Artwork>(&quad.content);
    const auto* collage = std::get_if<Platform::Collage>(&quad.content);
    if (artwork && isToBePainted) {
        stroke.texture = &_textures.Get(*artwork);
    } else if (collage && isToBePainted) {
        stroke.texture = _textures.Get(*collage);
        // A collage without a texture of its own yet is painted from its layers instead.
        stroke.isInParts = !stroke.texture;
    } else if (const auto* lettering = std::get_if<Platform::Lettering>(&quad.content)) {
        stroke.texture = &_textures.Get(*lettering);
        // The letters are scaled by the box's height and set so that the middle of their capitals
        // meets the middle of the box. With a box 60 high, a font of 40 pixels and a centre at
        // 100, the zoom is 1.5; capitals whose middle is 10 below the texture's top put that top
        // at 115.
        const float zoom = quad.box.Size().y / lettering->font.pixelSize;
        const float top = quad.box.Centre().y + stroke.texture->capsMiddle * zoom;
        stroke.target = FromTop({{quad.box.min.x, top - stroke.texture->height * zoom}, {quad.box.max.x, top}});
    }

    stroke.reach = stroke.target;
    // A solid is filled upright whatever its rotation, so its target is its reach.
    if (quad.rotation != 0 && !std::holds_alternative<Platform::Solid>(quad.content)) {
        // The upright box around the turned one, and a pixel more for the blending at its edges.
        const double angle = quad.rotation * std::numbers::pi / 180;
        // A target of 100 by 40, turned by 30 degrees, is about 106.6 wide. The reach then starts
        // 55 left of the centre and is 110 wide, which leaves a margin on both sides.
        const double width = std::abs(stroke.target.w * std::cos(angle)) + std::abs(stroke.target.h * std::sin(angle));
        const double height = std::abs(stroke.target.w * std::sin(angle)) + std::abs(stroke.target.h * std::cos(angle));
        const int x = stroke.target.x + stroke.target.w / 2 - static_cast<int>(std::ceil(width / 2)) - 1;
        const int y = stroke.target.y + stroke.target.h / 2 - static_cast<int>(std::ceil(height / 2)) - 1;
        stroke.reach = {x, y, static_cast<int>(std::ceil(width)) + 3, static_cast<int>(std::ceil(height)) + 3};
    }
    stroke.reach = Overlap(stroke.reach, FromTop(quad.clip.Overlap({{0, 0}, _size})));

    // Stretched or turned, the part would be sampled afresh.
    const bool isTextured = stroke.texture || stroke.isInParts;
    // A quad that is not exact in part makes Damage widen an area until it holds the whole reach.
    stroke.isExactInPart = !IsStretched(quad, stroke) && (quad.rotation == 0 || !isTextured);
    return stroke;
}

bool Painter::IsStretched(const Quad& quad, const Stroke& stroke) {
    const auto isOtherThan = [&](glm::ivec2 size) { return size.x != stroke.target.w || size.y != stroke.target.h; };
    if (stroke.isInParts) {
        const auto& collage = std::get<Platform::Collage>(quad.content);
        // Or a layer has a stand-in of another size for now.
        return isOtherThan({collage.width, collage.height}) ||
               std::ranges::any_of(collage.layers, [&](const Platform::Collage::Layer& layer) {
                   const TextureCache::Entry& entry = _textures.Get(layer.artwork);
                   return entry.texture && (entry.width != layer.artwork.width || entry.height != layer.artwork.height);
               });
    }
    // An entry without a texture copies nothing, so it does not count as stretched.
    return stroke.texture && stroke.texture->texture && isOtherThan({stroke.texture->width, stroke.texture->height});
}

void Painter::Paint(const Quad& quad, const Stroke& stroke) {
    if (std::holds_alternative<Platform::Solid>(quad.content)) {
        const SDL_Color color = Bytes(quad.tint);
        SDL_SetRenderDrawColor(&_renderer, color.r, color.g, color.b, color.a);
        // A solid has no transparency but its tint's, hence the `true`.
        SDL_SetRenderDrawBlendMode(&_renderer, BlendMode(quad, true));
        SDL_RenderFillRect(&_renderer, &stroke.target);
    } else if (stroke.isInParts) {
        PaintInParts(quad, std::get<Platform::Collage>(quad.content), stroke.target);
    } else if (stroke.texture) {
        Copy(*stroke.texture, quad, stroke.target);
    }
}

// Each layer where it would lie in the collage, stretched and turned with the whole.
void Painter::PaintInParts(const Quad& quad, const Platform::Collage& collage, const SDL_Rect& target) {
    const glm::vec2 stretch = glm::vec2(target.w, target.h) / glm::vec2(collage.width, collage.height);
    for (const Platform::Collage::Layer& layer : collage.layers) {
        // Corner and size are rounded for each layer after stretching, so that layers land on
        // whole pixels.
        const glm::ivec2 corner = round(glm::vec2(layer.left, layer.top) * stretch);
        const glm::ivec2 size = round(glm::vec2(layer.artwork.width, layer.artwork.height) * stretch);
        const SDL_Rect place{target.x + corner.x, target.y + corner.y, size.x, size.y};
        // SDL counts the centre from the corner of the place that is copied to, so each layer
        // needs its own to turn about the collage's middle. With a target at 100 that is 80 wide
        // and a layer at 120, the centre's x is 100 + 40 - 120 = 20.
        const SDL_Point centre{target.x + target.w / 2 - place.x, target.y + target.h / 2 - place.y};
        Copy(_textures.Get(layer.artwork), quad, place, quad.rotation != 0 ? &centre : nullptr);
    }
}

void Painter::Copy(const TextureCache::Entry& entry, const Quad& quad, const SDL_Rect& place, const SDL_Point* centre) {
    SDL_Texture* texture = entry.texture.get();
    if (!texture || SDL_RectEmpty(&place)) return;
    const SDL_Color tint = Bytes(quad.tint);
    // Tint and blending stay with the texture, which other quads may share, so they are set again
    // before each copy.
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_SetTextureBlendMode(texture, BlendMode(quad, entry.isOpaque));
    // SDL turns clockwise, so the sign makes a positive rotation go the other way. Without a
    // centre, the copy turns about the middle of its place.
    SDL_RenderCopyEx(&_renderer, texture, nullptr, &place, -quad.rotation, centre, SDL_FLIP_NONE);
}

SDL_Rect Painter::FromTop(const Platform::Box& box) const {
    // Boxes count y upwards: in a window 600 high, a box from 100 to 150 starts 450 from the top.
    // Corner and size are rounded apart, so a box keeps its size in pixels while it moves by
    // fractions and its texture is not stretched.
    const glm::ivec2 corner = floor(glm::vec2(box.min.x, _size.y - box.max.y) + 0.5f);
    const glm::ivec2 size = round(box.Size());
    return {corner.x, corner.y, size.x, size.y};
}

}  // namespace Desktop
