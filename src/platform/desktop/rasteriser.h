// Turns a drawing into pixels.
#pragma once

#include "platform/desktop/sdl.h"
#include "platform/scene/picture.h"

namespace Desktop {

// Exactly as large as asked for, in ARGB with straight alpha.
Surface Rasterise(const Platform::Artwork& artwork);

bool IsOpaque(const SDL_Surface& surface);

}  // namespace Desktop
