// Turns a drawing into pixels.
#pragma once

#include "platform/desktop/sdl.h"
#include "platform/scene/picture.h"

namespace Desktop {

inline constexpr Uint32 kRasterFormat = SDL_PIXELFORMAT_ARGB8888;

// Exactly as large as asked for, in ARGB with straight alpha.
Surface Rasterise(const Platform::Artwork& artwork);

bool IsOpaque(const SDL_Surface& surface);

}  // namespace Desktop
