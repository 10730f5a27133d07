#include "platform/desktop/texture_cache.h"

#include "platform/core/log.h"
#include "platform/desktop/rasteriser.h"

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

}  // namespace

const TextureCache::Entry& TextureCache::Get(const Artwork& artwork) {
    if (const auto known = _artworks.find(artwork); known != _artworks.end()) return Use(known->second);

    const Entry* standIn = StandInFor(artwork);
    if (standIn || IsSlow(artwork)) {
        const int64_t ripeAt = standIn ? _frame + FramesToSettle(artwork) : _frame;
        Wish& wish = _wanted.try_emplace(artwork, Wish{ripeAt, _frame}).first->second;
        wish.last = _frame;
        const bool isRipe = _frame >= wish.ripeAt;
        if (isRipe && IsSlow(artwork) && !_slowSurface.valid()) {
            _slowArtwork = artwork;
            _slowSurface = std::async(std::launch::async, Rasterise, artwork);
        }
        if (!isRipe || IsSlow(artwork)) return standIn ? *standIn : Get(SketchOf(artwork));
        _wanted.erase(artwork);
    }
    return Keep(artwork, [&] { return Rasterise(artwork); });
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
    if (_slowSurface.valid() && _slowSurface.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        Keep(_slowArtwork, [&] { return _slowSurface.get(); });
    }
    if (_pixels > kSparePixels) Evict();
    ++_frame;
}

void TextureCache::Clear() {
    _artworks.clear();
    _letterings.clear();
    _pixels = 0;
}

const TextureCache::Entry* TextureCache::StandInFor(const Artwork& artwork) {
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
    return nearest ? &Use(*nearest) : nullptr;
}

// One that fails is remembered as blank: it is logged once and the rest of the picture is painted.
const TextureCache::Entry& TextureCache::Keep(const Artwork& artwork, const std::function<Surface()>& draw) {
    Entry& entry = _artworks[artwork];
    if (artwork.width > 0 && artwork.height > 0) {
        Log::Guard([&] {
            const Surface surface = draw();
            entry = Upload(surface);
            entry.isOpaque = IsOpaque(*surface);
        });
    }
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
