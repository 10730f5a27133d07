// Plays sound files, each on a channel of its own. On a machine without a sound device it is silent. A device that
// has been quiet for a while is closed, so that its thread sleeps with the rest of the program, and opened again for
// the next sound.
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

    // Between frames: closes a device that has been quiet long enough, which takes a while, so only when nothing
    // moves; else asks for the frame after which it will.
    void Settle(bool isStill);

    // For a window that runs no frames, and so plays no more: closes the device once its last sound has played out.
    // False while one still plays.
    bool Close();

private:
    bool Open();

    bool _hasDevice = false;
    bool _isOpen = false;
    int _frequency = 0;
    Uint16 _format = 0;
    int _channels = 0;
    double _quietFrom = 0;  // the frame time at which the last sound ends
    std::map<std::filesystem::path, Owned<Mix_Chunk, Mix_FreeChunk>> _clips;
};

}  // namespace Desktop
