// Paints a picture with SDL's renderer.
#pragma once

#include "platform/desktop/texture_cache.h"

namespace Desktop {

class Painter {
public:
    Painter(SDL_Renderer& renderer, Typeface& typeface) : _renderer(renderer), _textures(renderer, typeface) {}

    // Into the back buffer.
    void Paint(const Platform::Picture& picture);

    // Whether the same picture would come out sharper a second time.
    bool IsProvisional() const { return _textures.IsProvisional(); }

    // For when the graphics device has lost them.
    void ForgetTextures() { _textures.Clear(); }

private:
    void Paint(const Platform::Quad& quad, const Platform::Solid&);
    void Paint(const Platform::Quad& quad, const Platform::Artwork& artwork);
    void Paint(const Platform::Quad& quad, const Platform::Lettering& lettering);
    void Copy(const Platform::Quad& quad, const TextureCache::Entry& source, const SDL_Rect& target);

    SDL_Rect FromTop(const Platform::Box& box) const;

    SDL_Renderer& _renderer;
    TextureCache _textures;
    int _height = 0;
};

}  // namespace Desktop
