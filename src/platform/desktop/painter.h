// Paints a picture with SDL's renderer.
//
// A renderer that keeps what it has painted, as the software one does, need only paint again where the picture differs
// from the last one: the quads that came, went or changed mark the damage, and only what lies over it is painted.
#pragma once

#include <vector>

#include "platform/desktop/texture_cache.h"

namespace Desktop {

class Painter {
public:
    Painter(SDL_Renderer& renderer, Typeface& typeface);

    // Into the back buffer: the whole picture, or where it differs from `before`, the last picture that was painted.
    void Paint(const Platform::Picture& picture, const Platform::Picture* before = nullptr);

    // Whether the same picture would come out sharper a second time.
    bool IsProvisional() const { return _textures.IsProvisional(); }

    // For when the graphics device has lost them.
    void ForgetTextures() { _textures.Clear(); }

private:
    // Where a quad lands, and what it copies there.
    struct Stroke {
        SDL_Rect target{};
        SDL_Rect reach{};  // every pixel that it may touch
        const TextureCache::Entry* texture = nullptr;
        bool isInParts = false;     // a collage that is not laid yet, painted layer by layer
        bool isExactInPart = true;  // painting it clipped gives the same pixels as painting it whole
    };

    // Without its texture, where it is not to be painted: artwork is only ever painted in its box.
    Stroke StrokeOf(const Platform::Quad& quad, bool isToBePainted);
    std::vector<SDL_Rect> Damage(const Platform::Picture& picture, const Platform::Picture& before);
    void PaintWithin(const Platform::Picture& picture, const SDL_Rect& area);
    void Paint(const Platform::Quad& quad, const Stroke& stroke);
    void PaintInParts(const Platform::Quad& quad, const Platform::Collage& collage, const SDL_Rect& target);
    void Copy(const TextureCache::Entry& entry, const Platform::Quad& quad, const SDL_Rect& place,
              const SDL_Point* centre = nullptr);
    bool IsStretched(const Platform::Quad& quad, const Stroke& stroke);

    SDL_Rect FromTop(const Platform::Box& box) const;

    SDL_Renderer& _renderer;
    TextureCache _textures;
    bool _keepsWhatItPainted = false;
    glm::ivec2 _size{0};
    std::vector<Stroke> _strokes;  // of the picture being painted
};

}  // namespace Desktop
