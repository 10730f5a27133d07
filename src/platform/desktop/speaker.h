// Plays sound files, each on a channel of its own. On a machine without a sound device it is silent.
#pragma once

#include <filesystem>
#include <map>

#include <SDL_mixer.h>

#include "platform/desktop/sdl.h"

namespace Desktop {

class Speaker {
public:
    Speaker();
    ~Speaker();

    void Play(const std::filesystem::path& file, float volume);

private:
    bool _isOpen = false;
    std::map<std::filesystem::path, Owned<Mix_Chunk, Mix_FreeChunk>> _clips;
};

}  // namespace Desktop
