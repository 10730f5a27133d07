/*
 * Each job does its work in a single Execute, except the wait, which is a coroutine that looks at
 * the clock at intervals. The values they apply are the constants below.
 */
#include "shell/boot/engine_jobs.h"

#include "cardgame/signals.h"
#include "cardgame/ui/device_screen.h"
#include "framework/locator.h"
#include "platform/core/application.h"
#include "platform/core/front_end.h"
#include "platform/scene/world.h"
#include "platform/tween/tween.h"

namespace Solitaire {
namespace {

constexpr int kFrameRate = 60;
constexpr int kTweenCapacity = 1500;
constexpr int kSequenceCapacity = 500;
constexpr double kSecondsBetweenChecks = 0.2;

}  // namespace

void InitGameSettingJob::Execute() {
    Application::SetTargetFrameRate(kFrameRate);
    Platform::FrontEnd::Current().SetScreenSleep(false);
    Tween::SetCapacity(kTweenCapacity, kSequenceCapacity);
}

void LoadSceneJob::Execute() {
    Platform::World::Current().LoadScene(_name);
    SignalHub::Fire(LoadSceneCompleteSignal{.name = _name});
}

void InitScreenOrientationObserverJob::Execute() {
    Platform::Object& observer = Platform::Object::Create("ScreenOrientationObserver");
    // The locator gets a plain pointer to a component of this object, which would dangle if a
    // scene load destroyed the object.
    observer.KeepAcrossScenes();
    GameCore::Locator<DeviceScreen>::Set(&observer.Add<DeviceScreen>());
}

Platform::Routine WaitForSecondsJob::ExecuteCoroutine() {
    // A job made 3 seconds before it runs, with _seconds at 2, ends without waiting. Otherwise it
    // can overrun by about one interval.
    while (Clock::RealTimeSinceStartup() - _startTime < _seconds) {
        co_await Platform::WaitForSeconds(kSecondsBetweenChecks);
    }
}

}  // namespace Solitaire
