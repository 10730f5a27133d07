// Plays sound effects from assets/sounds, any number at once.
#pragma once

#include <filesystem>

#include "platform/core/front_end.h"
#include "platform/scene/component.h"

namespace Platform {

// A sound file.
using AudioClip = std::filesystem::path;

class AudioSource final : public Component {
public:
    void PlayOneShot(const AudioClip& clip) const { FrontEnd::Current().PlaySound(clip, volume); }

    float volume = 1;
};

}  // namespace Platform
