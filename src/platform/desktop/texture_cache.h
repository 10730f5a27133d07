// Keeps sprites and texts as textures of the very size that they are shown at, so that painting is plain copying.
//
// While a size is still changing, in an animation or a resize, the nearest one at hand stands in for it. Only a size
// that has held for a moment is worth rasterising. A picture as large as a background would hold up the frame, so
// another thread draws it while a sketch stands in.
#pragma once

#include <functional>
#include <future>
#include <map>

#include "platform/desktop/typeface.h"
#include "platform/scene/picture.h"

namespace Desktop {

class TextureCache {
public:
    struct Entry {
        Texture texture;  // empty when there is nothing to show
        int width = 0;
        int height = 0;
        int capsMiddle = 0;
        bool isOpaque = false;
        int64_t lastUsed = 0;
    };

    TextureCache(SDL_Renderer& renderer, Typeface& typeface) : _renderer(renderer), _typeface(typeface) {}

    // Valid until EndFrame.
    const Entry& Get(const Platform::Artwork& artwork);
    const Entry& Get(const Platform::Lettering& lettering);

    void EndFrame();

    // Whether the last frame had stand-ins, and so would look better painted again.
    bool IsProvisional() const { return !_wanted.empty(); }

    void Clear();

private:
    struct Wish {
        int64_t ripeAt;
        int64_t last;
    };

    const Entry* StandInFor(const Platform::Artwork& artwork);
    const Entry& Keep(const Platform::Artwork& artwork, const std::function<Surface()>& draw);
    Entry Upload(const Surface& surface);
    const Entry& Use(Entry& entry) const;
    void Evict();

    SDL_Renderer& _renderer;
    Typeface& _typeface;
    std::map<Platform::Artwork, Entry> _artworks;
    std::map<Platform::Lettering, Entry> _letterings;
    std::map<Platform::Artwork, Wish> _wanted;
    Platform::Artwork _slowArtwork;
    std::future<Surface> _slowSurface;
    int64_t _frame = 0;
    int64_t _pixels = 0;
};

}  // namespace Desktop
