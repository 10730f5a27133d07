// SDL's mouse, finger and key events as the game's input: the left button is a finger, and Escape is the back key.
#pragma once

#include "platform/desktop/sdl.h"

namespace Desktop {

// Events that are not input are ignored.
void ReportInput(const SDL_Event& event, SDL_Window& window);

}  // namespace Desktop
