// Keeps sprites and texts as textures of the very size that they are shown at, so that painting is plain copying.
// Collages are laid together from the textures of their layers, by the renderer's own blending, and kept.
//
// While a size is still changing, in an animation or a resize, the nearest one at hand stands in for it. Only a size
// that has held for a moment is worth rasterising. A picture as large as a background would hold up the frame, so
// another thread draws it while a sketch stands in. What a frame needs afresh is drawn on several threads at once, and
// what is out of sight for now, as a sheet before it slides in, is drawn ahead on them.
#pragma once

#include <map>
#include <optional>

#include "platform/desktop/raster_pool.h"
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
        RasterPool::Coverage coverage;  // of an artwork
        int64_t lastUsed = 0;
    };

    TextureCache(SDL_Renderer& renderer, Typeface& typeface);

    // Before the picture is painted: sets the threads to work on what it will want.
    void Prepare(const Platform::Picture& picture);

    // Valid until EndFrame.
    const Entry& Get(const Platform::Artwork& artwork);
    const Entry& Get(const Platform::Lettering& lettering);
    // Null while its layers are to be painted one by one instead: until each is at hand at its very size, while a
    // size has not yet held for a moment when another is kept, as in a resize, and for good when a layer lies where
    // the first lets the table show through.
    const Entry* Get(const Platform::Collage& collage);

    void EndFrame();

    // Whether the last frame had stand-ins, or collages painted in parts that are yet to be laid, and so would look
    // better, or as it will from then on, painted again.
    bool IsProvisional() const { return !_wanted.empty() || !_wantedCollages.empty(); }

    void Clear();

private:
    struct Wish {
        int64_t ripeAt;
        int64_t last;
    };

    bool IsDue(const Platform::Artwork& artwork);
    bool IsDue(const Platform::Collage& collage);
    bool HasOtherSize(const Platform::Collage& collage) const;
    bool IsAtHand(const Platform::Collage::Layer& layer);
    bool IsFlawless(const Platform::Collage& collage) const;
    Entry Compose(const Platform::Collage& collage);
    Entry* NearestTo(const Platform::Artwork& artwork);
    const Entry* StandInFor(const Platform::Artwork& artwork);
    const Entry& Keep(const Platform::Artwork& artwork, RasterPool::Raster raster);
    Entry Upload(const Surface& surface);
    const Entry& Use(Entry& entry) const;
    void Evict();

    SDL_Renderer& _renderer;
    Typeface& _typeface;
    std::map<Platform::Artwork, Entry> _artworks;
    std::map<Platform::Lettering, Entry> _letterings;
    std::map<Platform::Collage, Entry> _collages;
    std::map<Platform::Artwork, Wish> _wanted;
    std::map<Platform::Collage, Wish> _wantedCollages;
    std::optional<Platform::Artwork> _slowArtwork;  // under way
    bool _canCompose = false;
    bool _dropsAlphaInBlending = false;  // the software renderer's, where an edge lies over an opaque pixel
    int _composedThisFrame = 0;
    int64_t _frame = 0;
    int64_t _pixels = 0;
    RasterPool _pool;  // last, so that its threads stop first
};

}  // namespace Desktop
