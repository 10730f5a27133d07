#include "platform/desktop/texture_cache.h"

#include <algorithm>
#include <ranges>
#include <thread>

#include "platform/core/log.h"
#include "platform/desktop/rasteriser.h"

namespace Desktop {
namespace {

using Platform::Artwork;
using Platform::Collage;

constexpr int64_t kSparePixels = 4'000'000;  // kept beyond those on the screen
constexpr int kQuickPixels = 500 * 500;
constexpr int kFramesForAResizeToSettle = 12;
constexpr uint32_t kAlpha = 0xFF000000;
constexpr int kCollagesPerFrame = 16;  // the rest of a new deck is painted in parts for a frame or two

// A sliced sprite is quick to put together at any size.
bool IsSlow(const Artwork& artwork) {
    return artwork.borderScale == 0 && artwork.width * artwork.height > kQuickPixels;
}

// A slow one waits for a resize to be well and truly over.
int FramesToSettle(const Artwork& artwork) {
    return IsSlow(artwork) ? kFramesForAResizeToSettle : 1;
}

Artwork SketchOf(Artwork artwork) {
    while (IsSlow(artwork)) {
        for (int* length : {&artwork.width, &artwork.height, &artwork.cornerRadius}) *length -= *length / 2;
    }
    return artwork;
}

bool HasSize(const Artwork& artwork) {
    return artwork.width > 0 && artwork.height > 0;
}

// The main thread draws too while it waits.
int HelpingThreads() {
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, 3);
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer& renderer, Typeface& typeface)
    : _renderer(renderer), _typeface(typeface), _pool(HelpingThreads()) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(&renderer, &info) == 0) {
        _canCompose = (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
        _dropsAlphaInBlending = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
}

void TextureCache::Prepare(const Platform::Picture& picture) {
    const auto want = [&](const Artwork& artwork) {
        if (IsDue(artwork)) _pool.Request(artwork, RasterPool::Need::Now);
        if (IsSlow(artwork) && !_artworks.contains(artwork) && !NearestTo(artwork) && IsDue(SketchOf(artwork))) {
            _pool.Request(SketchOf(artwork), RasterPool::Need::Now);
        }
    };
    for (const Platform::Quad& quad : picture.quads) {
        if (const auto* artwork = std::get_if<Artwork>(&quad.content)) want(*artwork);
        const auto* collage = std::get_if<Collage>(&quad.content);
        if (collage && !_collages.contains(*collage)) {
            for (const Collage::Layer& layer : collage->layers) want(layer.artwork);
        }
    }
    // Kept for when they come into view.
    for (const Artwork& artwork : picture.outOfSight) {
        if (const auto known = _artworks.find(artwork); known != _artworks.end()) {
            Use(known->second);
        } else if (HasSize(artwork) && !IsSlow(artwork)) {
            _pool.Request(artwork, RasterPool::Need::Ahead);
        }
    }
}

const TextureCache::Entry& TextureCache::Get(const Artwork& artwork) {
    if (const auto known = _artworks.find(artwork); known != _artworks.end()) return Use(known->second);
    if (!HasSize(artwork)) return Use(_artworks[artwork]);
    if (!IsSlow(artwork) && _pool.HasRequested(artwork)) return Keep(artwork, _pool.Take(artwork));

    const Entry* standIn = StandInFor(artwork);
    if (standIn || IsSlow(artwork)) {
        const int64_t ripeAt = standIn ? _frame + FramesToSettle(artwork) : _frame;
        Wish& wish = _wanted.try_emplace(artwork, Wish{ripeAt, _frame}).first->second;
        wish.last = _frame;
        const bool isRipe = _frame >= wish.ripeAt;
        if (isRipe && IsSlow(artwork) && !_slowArtwork) {
            _slowArtwork = artwork;
            _pool.Request(artwork, RasterPool::Need::Ahead);
        }
        if (!isRipe || IsSlow(artwork)) return standIn ? *standIn : Get(SketchOf(artwork));
        _wanted.erase(artwork);
    }
    return Keep(artwork, _pool.Take(artwork));
}

const TextureCache::Entry* TextureCache::Get(const Collage& collage) {
    if (const auto known = _collages.find(collage); known != _collages.end()) {
        const Entry& entry = Use(known->second);
        return entry.texture ? &entry : nullptr;
    }

    // Each layer is asked for all the same, so that it is at hand when it is painted by itself.
    bool isEveryLayerAtHand = true;
    for (const Collage::Layer& layer : collage.layers) isEveryLayerAtHand &= IsAtHand(layer);
    if (!isEveryLayerAtHand) return nullptr;
    // One that would not come out as its layers do is remembered as such, and painted in parts.
    if (!IsFlawless(collage)) {
        Use(_collages[collage]);
        return nullptr;
    }
    if (!IsDue(collage)) return nullptr;

    _wantedCollages.erase(collage);
    ++_composedThisFrame;
    try {
        return &Use(_collages[collage] = Compose(collage));
    } catch (...) {
        // Painted in parts from now on, as they were before there were collages.
        Log::Exception(std::current_exception());
        _collages.erase(collage);
        _canCompose = false;
        return nullptr;
    }
}

const TextureCache::Entry& TextureCache::Get(const Platform::Lettering& lettering) {
    const auto [slot, isNew] = _letterings.try_emplace(lettering);
    if (isNew) {
        Log::Guard([&, &entry = slot->second] {
            const Typeface::Rendering rendering = _typeface.Render(lettering.text, lettering.font);
            if (rendering.surface) entry = Upload(rendering.surface);
            entry.capsMiddle = rendering.capsMiddle;
        });
    }
    return Use(slot->second);
}

void TextureCache::EndFrame() {
    std::erase_if(_wanted, [&](const auto& wanted) { return wanted.second.last < _frame; });
    std::erase_if(_wantedCollages, [&](const auto& wanted) { return wanted.second.last < _frame; });
    _composedThisFrame = 0;
    for (auto& [artwork, raster] : _pool.TakeFinished()) {
        if (artwork == _slowArtwork) _slowArtwork.reset();
        if (!_artworks.contains(artwork)) Keep(artwork, std::move(raster));
    }
    if (_pixels > kSparePixels) Evict();
    ++_frame;
}

void TextureCache::Clear() {
    _artworks.clear();
    _collages.clear();
    _letterings.clear();
    _pixels = 0;
}

// Whether the frame that shows it would rasterise it, rather than make do with a stand-in.
bool TextureCache::IsDue(const Artwork& artwork) {
    if (!HasSize(artwork) || IsSlow(artwork) || _artworks.contains(artwork)) return false;
    const auto wish = _wanted.find(artwork);
    return wish != _wanted.end() ? _frame >= wish->second.ripeAt : !NearestTo(artwork);
}

// A new collage is laid at once, a few a frame; a size of one that is kept at another, as in a resize, once it holds.
bool TextureCache::IsDue(const Collage& collage) {
    if (!_canCompose || collage.width <= 0 || collage.height <= 0) return false;
    const auto [wish, isNew] = _wantedCollages.try_emplace(collage, Wish{_frame, _frame});
    if (isNew && HasOtherSize(collage)) wish->second.ripeAt += kFramesForAResizeToSettle;
    wish->second.last = _frame;
    return _frame >= wish->second.ripeAt && _composedThisFrame < kCollagesPerFrame;
}

bool TextureCache::HasOtherSize(const Collage& collage) const {
    if (collage.layers.empty()) return false;
    const Platform::Sprite& bottom = collage.layers[0].artwork.sprite;
    const auto isAlike = [](const Collage::Layer& one, const Collage::Layer& other) {
        return one.artwork.sprite == other.artwork.sprite;
    };
    for (auto it = _collages.lower_bound({.layers = {{Artwork{bottom}}}}); it != _collages.end(); ++it) {
        if (it->first.layers[0].artwork.sprite != bottom) break;
        if (std::ranges::equal(it->first.layers, collage.layers, isAlike)) return true;
    }
    return false;
}

// At its very size, not a stand-in for it.
bool TextureCache::IsAtHand(const Collage::Layer& layer) {
    const Entry& entry = Get(layer.artwork);
    const auto known = _artworks.find(layer.artwork);
    return known != _artworks.end() && &known->second == &entry;
}

// Whether each layer lies where the first is opaque, or is clear. Blending an edge over a pixel that lets the table
// show through gives another colour than blending it over that pixel on the table.
bool TextureCache::IsFlawless(const Collage& collage) const {
    const Collage::Layer& first = collage.layers.at(0);
    const std::vector<std::pair<int, int>>& opaqueRows = _artworks.at(first.artwork).coverage.opaqueRows;
    for (const Collage::Layer& layer : collage.layers | std::views::drop(1)) {
        const SDL_Rect& shown = _artworks.at(layer.artwork).coverage.shown;
        const int left = layer.left - first.left + shown.x;
        const int top = layer.top - first.top + shown.y;
        for (int row = top; row < top + shown.h; ++row) {
            if (row < 0 || row >= static_cast<int>(opaqueRows.size())) return false;
            const auto [from, to] = opaqueRows[row];
            if (left < from || left + shown.w > to) return false;
        }
    }
    return true;
}

// The renderer lays the layers together as it would paint them on the screen, so that the collage shows the very
// pixels that they would.
TextureCache::Entry TextureCache::Compose(const Collage& collage) {
    const glm::ivec2 size{collage.width, collage.height};
    Texture canvas(Checked(SDL_CreateTexture(&_renderer, kRasterFormat, SDL_TEXTUREACCESS_TARGET, size.x, size.y),
                           "make room for a collage"));
    struct Target {
        SDL_Renderer& renderer;
        SDL_Texture* before;
        ~Target() { SDL_SetRenderTarget(&renderer, before); }
    } target{_renderer, SDL_GetRenderTarget(&_renderer)};
    if (SDL_SetRenderTarget(&_renderer, canvas.get()) != 0) Fail("paint a collage");
    SDL_SetRenderDrawColor(&_renderer, 0, 0, 0, 0);
    SDL_SetRenderDrawBlendMode(&_renderer, SDL_BLENDMODE_NONE);
    SDL_RenderClear(&_renderer);

    const auto readBack = [&] {
        std::vector<uint32_t> pixels(static_cast<size_t>(size.x) * size.y);
        if (SDL_RenderReadPixels(&_renderer, nullptr, kRasterFormat, pixels.data(), size.x * 4) != 0) {
            Fail("read a collage");
        }
        return pixels;
    };
    std::vector<uint32_t> bottom;
    for (size_t i = 0; i < collage.layers.size(); ++i) {
        const Collage::Layer& layer = collage.layers[i];
        const Entry& entry = _artworks.at(layer.artwork);
        if (SDL_Texture* texture = entry.texture.get()) {
            const SDL_Rect place{layer.left, layer.top, entry.width, entry.height};
            SDL_SetTextureColorMod(texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(texture, 255);
            SDL_SetTextureBlendMode(texture, i == 0 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_RenderCopy(&_renderer, texture, nullptr, &place);
        }
        if (i == 0 && _dropsAlphaInBlending) bottom = readBack();
    }
    if (!_dropsAlphaInBlending) {
        SDL_SetTextureBlendMode(canvas.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(canvas.get(), SDL_ScaleModeLinear);
        _pixels += static_cast<int64_t>(size.x) * size.y;
        return {std::move(canvas), size.x, size.y};
    }

    // This renderer's blending takes a shade off the alpha where an edge lies over an opaque pixel, which would let
    // the table show through the card: the collage is as opaque as its first layer at least.
    std::vector<uint32_t> pixels = readBack();
    for (size_t i = 0; i < pixels.size(); ++i) {
        pixels[i] = std::max(pixels[i] & kAlpha, bottom[i] & kAlpha) | (pixels[i] & ~kAlpha);
    }
    const Surface surface(
        Checked(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size.x, size.y, 32, size.x * 4, kRasterFormat),
                "hold a collage"));
    return Upload(surface);
}

const TextureCache::Entry* TextureCache::StandInFor(const Artwork& artwork) {
    Entry* nearest = NearestTo(artwork);
    return nearest ? &Use(*nearest) : nullptr;
}

TextureCache::Entry* TextureCache::NearestTo(const Artwork& artwork) {
    // Stretching would bend a sliced sprite's corners, and it is quick to put together anyway.
    if (artwork.borderScale > 0) return nullptr;

    Entry* nearest = nullptr;
    for (auto it = _artworks.lower_bound({artwork.sprite}); it != _artworks.end(); ++it) {
        auto& [other, entry] = *it;
        if (other.sprite != artwork.sprite) break;
        const bool isAlike = entry.texture && other.isSilhouette == artwork.isSilhouette &&
                             (other.cornerRadius > 0) == (artwork.cornerRadius > 0);
        if (isAlike && (!nearest || std::abs(entry.width - artwork.width) < std::abs(nearest->width - artwork.width))) {
            nearest = &entry;
        }
    }
    return nearest;
}

// One that fails is remembered as blank: it is logged once and the rest of the picture is painted.
const TextureCache::Entry& TextureCache::Keep(const Artwork& artwork, RasterPool::Raster raster) {
    Entry& entry = _artworks[artwork];
    Log::Guard([&] {
        if (raster.error) std::rethrow_exception(raster.error);
        entry = Upload(raster.surface);
        entry.isOpaque = raster.isOpaque;
        entry.coverage = std::move(raster.coverage);
    });
    return Use(entry);
}

TextureCache::Entry TextureCache::Upload(const Surface& surface) {
    Texture texture(Checked(SDL_CreateTextureFromSurface(&_renderer, surface.get()), "make a texture"));
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    _pixels += surface->w * surface->h;
    return {std::move(texture), surface->w, surface->h};
}

const TextureCache::Entry& TextureCache::Use(Entry& entry) const {
    entry.lastUsed = _frame;
    return entry;
}

void TextureCache::Evict() {
    int64_t budget = kSparePixels;
    for (const auto& [artwork, entry] : _artworks) {
        if (entry.lastUsed == _frame) budget += entry.width * entry.height;
    }
    for (const auto& [collage, entry] : _collages) {
        if (entry.lastUsed == _frame) budget += entry.width * entry.height;
    }
    for (int64_t age = 4096; age > 0 && _pixels > budget; age /= 2) {
        const auto release = [&](const auto& item) {
            const bool isStale = _frame - item.second.lastUsed >= age;
            if (isStale) _pixels -= item.second.width * item.second.height;
            return isStale;
        };
        std::erase_if(_artworks, release);
        std::erase_if(_collages, release);
        std::erase_if(_letterings, release);
    }
}

}  // namespace Desktop
