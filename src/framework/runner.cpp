/*
 * Connects code that has no scene object to the frame loop. InitRunner creates one object whose
 * component raises frame, late-frame and pause callbacks; the handlers bound there walk the two
 * action lists, and an endless routine empties the main-thread queue at the end of frames.
 * StartCoroutine goes through the handle that InitRunner fills, so it needs InitRunner first,
 * while the lists and the queue exist without it.
 */
#include "framework/runner.h"

#include <mutex>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/scene/object.h"

namespace GameCore {
namespace {

using ActionList = Platform::CallbackList<>;

ActionList _updateActionQueue;
ActionList _lateUpdateActionQueue;

// Re-entrant, because it is held while the queued callbacks run and they may queue more.
std::recursive_mutex _lockCall;
std::vector<std::function<void()>> _mainThreadActionQueue;

void RunPhase(ActionList& actions) {
    const ActionList::Walk walk(actions);
    // The size is read again at every step, so a list that grows during the phase lengthens this
    // same walk.
    for (size_t i = 0; i < actions.Size(); ++i) walk.Call(i);
}

void DrainMainThreadQueue() {
    // Held for the whole drain, so another thread that calls CallOnMainThread meanwhile waits
    // until the last callback has returned.
    const std::scoped_lock lock(_lockCall);
    // What was handed over runs after the drawing: the next frame shows what it changed.
    if (!_mainThreadActionQueue.empty()) Clock::WakeNextFrame();
    // A callback that is queued by a callback runs in this same drain: with two entries, if the
    // first adds one, the size becomes 3 and the loop goes on to it.
    for (size_t i = 0; i < _mainThreadActionQueue.size(); ++i) {
        // Taken out first: the queue moves when it grows.
        const std::function<void()> func = std::move(_mainThreadActionQueue[i]);
        // The guard keeps a throwing callback from ending the drain, so the rest still run and the
        // clear below is reached.
        Log::Guard(func);
    }
    _mainThreadActionQueue.clear();
}

}  // namespace

class Runner::CoroutineRunner final : public Platform::Component {
public:
    ActionList OnUpdate;
    ActionList OnLateUpdate;
    ActionList OnAppPause;
    ActionList OnAppResume;

private:
    void OnFrame() override { OnUpdate(); }
    void OnLateFrame() override { OnLateUpdate(); }
    void OnPause(bool isPaused) override { isPaused ? OnAppPause() : OnAppResume(); }
};

Platform::Handle<Runner::CoroutineRunner> Runner::_coroutineRunner;

void Runner::InitRunner() {
    Platform::Object& object = Platform::Object::Create("_Runner");
    _coroutineRunner = &object.Add<CoroutineRunner>();
    _coroutineRunner->OnUpdate.Add([] { RunPhase(_updateActionQueue); });
    _coroutineRunner->OnLateUpdate.Add([] { RunPhase(_lateUpdateActionQueue); });
    // The component only forwards to the public static lists, so subscribers can bind to those
    // without knowing the object.
    _coroutineRunner->OnAppPause.Add(&AppPause);
    _coroutineRunner->OnAppResume.Add(&AppResume);
    // The first step drains whatever was queued before the start.
    StartCoroutine(MainThreadUpdater());
    object.KeepAcrossScenes();
}

Platform::RoutineHandle Runner::StartCoroutine(Platform::Routine routine) {
    return _coroutineRunner->StartCoroutine(std::move(routine));
}

void Runner::StopCoroutine(const Platform::RoutineHandle& routine) {
    routine.Stop();
}

void Runner::CallOnMainThread(std::function<void()> func) {
    if (!func) throw std::invalid_argument("Function can not be null");
    {
        // This scope ends before the loop is woken, so that the main thread does not wake up just
        // to wait for the lock.
        const std::scoped_lock lock(_lockCall);
        _mainThreadActionQueue.push_back(std::move(func));
    }
    Clock::Interrupt();
}

void Runner::ScheduleUpdate(Platform::Callback<> action) {
    _updateActionQueue.Add(std::move(action));
}

void Runner::UnscheduleUpdate(const Platform::Callback<>& action) {
    _updateActionQueue.Remove(action);
}

void Runner::ScheduleLateUpdate(Platform::Callback<> action) {
    _lateUpdateActionQueue.Add(std::move(action));
}

void Runner::UnscheduleLateUpdate(const Platform::Callback<>& action) {
    _lateUpdateActionQueue.Remove(action);
}

Platform::Routine Runner::MainThreadUpdater() {
    for (;;) {
        DrainMainThreadQueue();
        // CallOnMainThread wakes the loop: an empty queue needs no frame.
        co_await Platform::WaitForEndOfAnyFrame();
    }
}

}  // namespace GameCore
