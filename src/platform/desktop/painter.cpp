#include "platform/desktop/painter.h"

namespace Desktop {
namespace {

using Platform::Quad;

SDL_Color Bytes(Platform::Color color) {
    const glm::vec<4, Uint8> bytes = round(clamp(color, 0.f, 1.f) * 255.f);
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

SDL_BlendMode BlendMode(const Quad& quad, bool isOpaque) {
    if (quad.isAdditive) return SDL_BLENDMODE_ADD;
    return isOpaque && quad.tint.a >= 1 && quad.rotation == 0 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

}  // namespace

void Painter::Paint(const Platform::Picture& picture) {
    _height = picture.size.y;
    _textures.Prepare(picture);
    SDL_SetRenderDrawColor(&_renderer, 0, 0, 0, 255);
    SDL_RenderClear(&_renderer);

    for (const Quad& quad : picture.quads) {
        const SDL_Rect clip = FromTop(quad.clip.Overlap({{0, 0}, picture.size}));
        if (SDL_RectEmpty(&clip)) continue;
        SDL_RenderSetClipRect(&_renderer, &clip);
        std::visit([&](const auto& content) { Paint(quad, content); }, quad.content);
    }
    SDL_RenderSetClipRect(&_renderer, nullptr);
    _textures.EndFrame();
}

void Painter::Paint(const Quad& quad, const Platform::Solid&) {
    const SDL_Color color = Bytes(quad.tint);
    const SDL_Rect target = FromTop(quad.box);
    SDL_SetRenderDrawColor(&_renderer, color.r, color.g, color.b, color.a);
    SDL_SetRenderDrawBlendMode(&_renderer, BlendMode(quad, true));
    SDL_RenderFillRect(&_renderer, &target);
}

void Painter::Paint(const Quad& quad, const Platform::Artwork& artwork) {
    Copy(quad, _textures.Get(artwork), FromTop(quad.box));
}

void Painter::Paint(const Quad& quad, const Platform::Lettering& lettering) {
    const TextureCache::Entry& letters = _textures.Get(lettering);
    const float zoom = quad.box.Size().y / lettering.font.pixelSize;
    const float top = quad.box.Centre().y + letters.capsMiddle * zoom;
    Copy(quad, letters, FromTop({{quad.box.min.x, top - letters.height * zoom}, {quad.box.max.x, top}}));
}

void Painter::Copy(const Quad& quad, const TextureCache::Entry& source, const SDL_Rect& target) {
    SDL_Texture* texture = source.texture.get();
    if (!texture || SDL_RectEmpty(&target)) return;

    const SDL_Color tint = Bytes(quad.tint);
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_SetTextureBlendMode(texture, BlendMode(quad, source.isOpaque));
    SDL_RenderCopyEx(&_renderer, texture, nullptr, &target, -quad.rotation, nullptr, SDL_FLIP_NONE);
}

SDL_Rect Painter::FromTop(const Platform::Box& box) const {
    const glm::ivec2 corner = floor(glm::vec2(box.min.x, _height - box.max.y) + 0.5f);
    const glm::ivec2 size = round(box.Size());
    return {corner.x, corner.y, size.x, size.y};
}

}  // namespace Desktop
