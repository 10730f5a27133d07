// Plays sound effects by name. They overlap: none cuts another short. Main thread only.
#pragma once

#include <set>
#include <string>

#include "shell/audio/audio_list.h"

namespace GameCore {

class IAudioSystem {
public:
    virtual ~IAudioSystem() = default;

    // From 0 to 1.
    virtual float EffectVolume() const = 0;
    virtual void SetEffectVolume(float volume) = 0;

    virtual void Initialize(AudioList audioList) = 0;

    // A name without a clip costs a warning, the first time.
    virtual void PlayEffect(std::string_view name) = 0;
};

// Keeps its object, which must be a root, across scene loads.
class AudioSystem final : public Platform::Component, public IAudioSystem {
public:
    float EffectVolume() const override { return _audioSource->volume; }
    void SetEffectVolume(float volume) override;
    void Initialize(AudioList audioList) override { _audioList = std::move(audioList); }
    void PlayEffect(std::string_view name) override;

private:
    void OnCreate() override;

    AudioList _audioList;
    Platform::Handle<Platform::AudioSource> _audioSource;
    std::set<std::string, std::less<>> _unheard;  // the names already warned of
};

}  // namespace GameCore
