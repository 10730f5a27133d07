// The whole of a game's main(): the arguments, the folders, the stand-ins for outside services, the window and the
// loop.
#pragma once

#include <functional>
#include <string>

#include "platform/scene/world.h"

namespace Solitaire {

struct Game {
    std::string name;  // of the program and of its data folder
    std::string title;
    std::string icon;

    // Loads the game's type modules, adds its scenes and asks for the first.
    std::function<void(Platform::World&)> start;

    std::string linkHelp;  // what it does with the link of a shared deal, for --help
};

// Returns the exit code. Whatever keeps the game from starting, or ends it, is one line in the log, and for all but a
// bad argument the same words in a box of the desktop's.
int Launch(const Game& game, int argc, const char* const* argv);

}  // namespace Solitaire
