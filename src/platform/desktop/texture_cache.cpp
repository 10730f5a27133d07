#include "platform/desktop/texture_cache.h"

#include <algorithm>
#include <thread>

#include "platform/core/log.h"

namespace Desktop {
namespace {

using Platform::Artwork;

constexpr int64_t kSparePixels = 4'000'000;  // kept beyond those on the screen
constexpr int kQuickPixels = 500 * 500;

// A sliced sprite is quick to put together at any size.
bool IsSlow(const Artwork& artwork) {
    return artwork.borderScale == 0 && artwork.width * artwork.height > kQuickPixels;
}

// A slow one waits for a resize to be well and truly over.
int FramesToSettle(const Artwork& artwork) {
    return IsSlow(artwork) ? 12 : 1;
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
    : _renderer(renderer), _typeface(typeface), _pool(HelpingThreads()) {}

void TextureCache::Prepare(const Platform::Picture& picture) {
    for (const Platform::Quad& quad : picture.quads) {
        const auto* artwork = std::get_if<Artwork>(&quad.content);
        if (!artwork) continue;
        if (IsDue(*artwork)) _pool.Request(*artwork, RasterPool::Need::Now);
        if (IsSlow(*artwork) && !_artworks.contains(*artwork) && !NearestTo(*artwork) && IsDue(SketchOf(*artwork))) {
            _pool.Request(SketchOf(*artwork), RasterPool::Need::Now);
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
    for (auto& [artwork, raster] : _pool.TakeFinished()) {
        if (artwork == _slowArtwork) _slowArtwork.reset();
        if (!_artworks.contains(artwork)) Keep(artwork, std::move(raster));
    }
    if (_pixels > kSparePixels) Evict();
    ++_frame;
}

void TextureCache::Clear() {
    _artworks.clear();
    _letterings.clear();
    _pixels = 0;
}

// Whether the frame that shows it would rasterise it, rather than make do with a stand-in.
bool TextureCache::IsDue(const Artwork& artwork) {
    if (!HasSize(artwork) || IsSlow(artwork) || _artworks.contains(artwork)) return false;
    const auto wish = _wanted.find(artwork);
    return wish != _wanted.end() ? _frame >= wish->second.ripeAt : !NearestTo(artwork);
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
    for (int64_t age = 4096; age > 0 && _pixels > budget; age /= 2) {
        const auto release = [&](const auto& item) {
            const bool isStale = _frame - item.second.lastUsed >= age;
            if (isStale) _pixels -= item.second.width * item.second.height;
            return isStale;
        };
        std::erase_if(_artworks, release);
        std::erase_if(_letterings, release);
    }
}

}  // namespace Desktop
