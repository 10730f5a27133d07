// Turns a drawing into pixels.
#pragma once

#include <string>

#include "platform/desktop/sdl.h"
#include "platform/scene/picture.h"

namespace Desktop {

inline constexpr Uint32 kRasterFormat = SDL_PIXELFORMAT_ARGB8888;

// Exactly as large as asked for, in ARGB with straight alpha. Under a quarter of the drawing's own size, without its
// fine shapes.
Surface Rasterise(const Platform::Artwork& artwork);

// The drawing without the shapes that its art marks as fine, like the grain of a cloth. Such a shape costs as much to
// draw in a thumbnail as at full size, where it shows; in a thumbnail it is thinner than a pixel and faint.
std::string WithoutFineDetail(std::string svg);

bool IsOpaque(const SDL_Surface& surface);

}  // namespace Desktop
