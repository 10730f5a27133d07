#include "shell/audio/audio_system.h"

#include <algorithm>
#include <limits>

#include "platform/core/log.h"
#include "platform/scene/object.h"

namespace GameCore {

void AudioSystem::OnCreate() {
    _audioSource = &Owner().Add<Platform::AudioSource>();
    Owner().KeepAcrossScenes();
}

void AudioSystem::SetEffectVolume(float volume) {
    _audioSource->volume = std::clamp(volume, 0.f, 1.f);
}

void AudioSystem::PlayEffect(std::string_view name) {
    if (EffectVolume() <= std::numeric_limits<float>::denorm_min()) return;

    if (const auto clip = _audioList.GetAudioClip(name)) {
        _audioSource->PlayOneShot(*clip);
    } else if (_unheard.emplace(name).second) {
        // Once: a sound that is played at every move would fill the log, and the crash log with it.
        Log::Warning("Can not found audio {}", name);
    }
}

}  // namespace GameCore
