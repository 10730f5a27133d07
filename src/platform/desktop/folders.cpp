/*
 * Finds the folders that a desktop program reads from and writes to, by asking SDL.
 */
#include "platform/desktop/folders.h"

#include "platform/desktop/sdl.h"

namespace Desktop {

std::filesystem::path SharedFolder() {
    // SDL hands over the string, to be freed with SDL_free; the path has its own copy by then.
    const Owned<char, SDL_free> programFolder(Checked(SDL_GetBasePath(), "find the program's folder"));
    return (std::filesystem::path(programFolder.get()) / SOLITAIRE_SHARED_FROM_PROGRAMS).lexically_normal();
}

std::filesystem::path DefaultDataFolder(const std::string& game) {
    const Owned<char, SDL_free> folder(Checked(SDL_GetPrefPath("Brimvale", game.c_str()), "make the data folder"));
    return folder.get();
}

}  // namespace Desktop
