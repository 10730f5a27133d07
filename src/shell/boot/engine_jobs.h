// The start-up jobs that set the platform up, load a scene, or just wait.
#pragma once

#include <string>

#include "framework/job.h"

namespace Solitaire {

// The frame rate, a screen that stays on, and room for the tweens of a whole deal.
class InitGameSettingJob final : public GameCore::Job {
    void Execute() override;
};

// Asks for the scene and fires LoadSceneCompleteSignal at once, though the scene only comes with the next frame.
class LoadSceneJob final : public GameCore::Job {
public:
    explicit LoadSceneJob(std::string name) : _name(std::move(name)) {}

private:
    void Execute() override;

    std::string _name;
};

// Makes a screen watcher that survives scene loads, and fills Locator<DeviceScreen>.
class InitScreenOrientationObserverJob final : public GameCore::Job {
    void Execute() override;
};

// Ends once that much real time has passed since it was made, which may be long before it runs.
class WaitForSecondsJob final : public GameCore::CoroutineJob {
public:
    explicit WaitForSecondsJob(float seconds) : _seconds(seconds) {}

private:
    Platform::Routine ExecuteCoroutine() override;

    float _seconds;
    float _startTime = static_cast<float>(Clock::RealTimeSinceStartup());
};

}  // namespace Solitaire
