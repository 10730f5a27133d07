// The frame loop as seen by code that is not on a scene object: its phases, routines that outlive scene loads, and the
// way back to the main thread. Everything but CallOnMainThread is for the main thread only.
#pragma once

#include <functional>

#include "platform/core/callback.h"
#include "platform/core/routine_scheduler.h"

namespace GameCore {

class Runner {
public:
    // Creates the object "_Runner". Call it once the world exists, before the first scene loads.
    static void InitRunner();

    // The routine's first step runs at once.
    static Platform::RoutineHandle StartCoroutine(Platform::Routine routine);
    static void StopCoroutine(const Platform::RoutineHandle& routine);

    // From any thread: runs func at the end of the frame, and wakes a resting loop for it. What it throws is logged.
    static void CallOnMainThread(std::function<void()> func);

    // Scheduled actions run in every frame. One that throws ends its phase for that frame.
    static void ScheduleUpdate(Platform::Callback<> action);
    static void UnscheduleUpdate(const Platform::Callback<>& action);
    static void ScheduleLateUpdate(Platform::Callback<> action);
    static void UnscheduleLateUpdate(const Platform::Callback<>& action);

    static inline Platform::CallbackList<> OnAppPause;
    static inline Platform::CallbackList<> OnAppResume;

private:
    class CoroutineRunner;

    static Platform::Routine MainThreadUpdater();
    static void AppPause() { OnAppPause(); }
    static void AppResume() { OnAppResume(); }

    static Platform::Handle<CoroutineRunner> _coroutineRunner;
};

}  // namespace GameCore
