// The start-up jobs that put the player's saved settings into effect. Each comes after InitDataSystemJob.
#pragma once

#include "framework/job.h"
#include "shell/audio/audio_system.h"

namespace Solitaire {

class ThemeManager;

// Fills Locator<IAudioSystem> with one that plays at the saved volume.
class InitAudioSystemJob final : public GameCore::Job {
public:
    explicit InitAudioSystemJob(GameCore::AudioList audioList) : _audioList(std::move(audioList)) {}

private:
    void Execute() override;

    GameCore::AudioList _audioList;
    Platform::Handle<GameCore::AudioSystem> _audioSystem;
};

// Turns the screen as the record says, now and after every change of that setting.
class InitScreenOrientationJob final : public GameCore::Job {
    void Execute() override;
};

// Selects the saved themes, fills Locator<ThemeManager>, and from then on saves each new choice as it is made.
class InitThemeJob final : public GameCore::Job {
public:
    explicit InitThemeJob(std::shared_ptr<ThemeManager> themeManager) : _themeManager(std::move(themeManager)) {}

private:
    void Execute() override;

    std::shared_ptr<ThemeManager> _themeManager;
};

}  // namespace Solitaire
