#include "platform/desktop/texture_cache.h"

#include "platform/core/log.h"
#include "platform/desktop/rasteriser.h"

namespace Desktop {
namespace {

using Platform::Artwork;

constexpr int64_t kPixelBudget = 6'000'000;  // beyond it, what is not on the screen starts to go
constexpr int kLargePixels = 500 * 500;

// A background takes several frames' time to rasterise, so it waits for a resize to be well and truly over.
int FramesToSettle(const Artwork& artwork) {
    return artwork.width * artwork.height > kLargePixels ? 12 : 1;
}

}  // namespace

const TextureCache::Entry& TextureCache::Get(const Artwork& artwork) {
    if (const auto known = _artworks.find(artwork); known != _artworks.end()) return Use(known->second);

    if (Entry* standIn = StandInFor(artwork)) {
        Wish& wish = _wanted.try_emplace(artwork, Wish{_frame, _frame}).first->second;
        wish.last = _frame;
        if (_frame - wish.since < FramesToSettle(artwork)) return Use(*standIn);
        _wanted.erase(artwork);
    }

    // One that fails is remembered as blank: it is logged once and the rest of the picture is painted.
    Entry& entry = _artworks[artwork];
    if (artwork.width > 0 && artwork.height > 0) {
        Log::Guard([&] {
            const Surface surface = Rasterise(artwork);
            entry = Upload(surface);
            entry.isOpaque = IsOpaque(*surface);
        });
    }
    return Use(entry);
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
    if (_pixels > kPixelBudget) Evict();
    ++_frame;
}

void TextureCache::Clear() {
    _artworks.clear();
    _letterings.clear();
    _pixels = 0;
}

TextureCache::Entry* TextureCache::StandInFor(const Artwork& artwork) {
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
    for (int64_t age = 4096; age > 0 && _pixels > kPixelBudget; age /= 2) {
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
