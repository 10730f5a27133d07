// What kept a program from running, in a box of the desktop's, for a player who started it from a menu and so sees
// no terminal.
#pragma once

#include <string>

namespace Desktop {

// Waits until the player closes it. Nothing shows, and nothing waits, where no box can open or none is wanted: with
// no display, or with SDL_VIDEODRIVER asking for a driver that shows nothing, as tests and builds do.
void ShowFailure(const std::string& title, const std::string& line);

}  // namespace Desktop
