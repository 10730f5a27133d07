/*
 * Steps each routine when its phase, time and condition allow, and drops those that have ended.
 * Nested routines share the outermost one's Suspension: whichever waits last leaves there the
 * handle to resume and the terms of its wait.
 */
#include "platform/core/routine_scheduler.h"

#include <optional>
#include <stdexcept>

#include "platform/core/log.h"

namespace Platform {

struct RunningRoutine {
    RunningRoutine(Routine started, const void* startedBy) : routine(std::move(started)), owner(startedBy) {
        if (!routine->_frame) throw std::invalid_argument("The routine has been started already");
        // Every later wait writes through this pointer, so a RunningRoutine must keep its address;
        // the scheduler's vector therefore holds shared pointers.
        routine->_frame.promise().suspension = &suspension;
        suspension.resumeAt = routine->_frame;
    }

    void StepIfDue(RoutinePhase phase) {
        if (isStopped || suspension.phase != phase) return;
        // A routine that was started or stepped earlier in this frame waits for the next one.
        // EndOfFrame has no such check, so one routine can step in both phases of a frame.
        if (phase == RoutinePhase::AfterUpdate && lastStepFrame == Clock::FrameCount()) return;
        if (Clock::Time() >= suspension.notBefore) Step();
    }

    void Step() {
        isStepping = true;
        try {
            // While the condition is false, the suspension stays as it is and is tried again in a
            // later frame.
            if (!suspension.condition || suspension.condition()) suspension.resumeAt.resume();
            if (routine->_frame.done()) {
                isStopped = true;
                // Rethrows what the routine left unhandled, so that the catch below logs it.
                routine->await_resume();
            }
        } catch (...) {
            isStopped = true;
            Log::Exception(std::current_exception());
        }
        isStepping = false;
        lastStepFrame = Clock::FrameCount();
        if (isStopped) routine.reset();
    }

    void AskForFrame() const {
        if (isStopped || !suspension.asksForFrame) return;
        // A condition has to be asked again each frame. A plain wait has a notBefore of 0, which
        // is due already, so it gets the next frame too.
        suspension.condition ? Clock::WakeNextFrame() : Clock::WakeBy(suspension.notBefore);
    }

    // A coroutine cannot be destroyed while it is on the call stack; Step does it afterwards.
    void Stop() {
        if (std::exchange(isStopped, true)) return;
        if (!isStepping) routine.reset();
    }

    std::optional<Routine> routine;
    const void* owner;
    Suspension suspension;
    int64_t lastStepFrame = 0;
    bool isStepping = false;
    bool isStopped = false;
};

void RoutineHandle::Stop() const {
    if (const auto routine = _routine.lock()) routine->Stop();
}

RoutineHandle RoutineScheduler::Start(Routine routine, const void* owner) {
    const auto running = std::make_shared<RunningRoutine>(std::move(routine), owner);
    // Listed before its first step, so that a StopAll from within that step finds it.
    _routines.push_back(running);
    running->Step();
    return RoutineHandle(running);
}

void RoutineScheduler::StopAll(const void* owner) {
    for (size_t i = 0; i < _routines.size(); ++i) {
        if (_routines[i]->owner == owner) _routines[i]->Stop();
    }
}

void RoutineScheduler::Resume(RoutinePhase phase) {
    // Routines that are started along the way have had their step.
    const size_t count = _routines.size();
    for (size_t i = 0; i < count; ++i) _routines[i]->StepIfDue(phase);
    // Stopped routines leave the list only here, so the indices above hold even when one step
    // stops another routine.
    std::erase_if(_routines, [](const auto& routine) { return routine->isStopped; });
    if (phase == RoutinePhase::EndOfFrame) {
        for (const auto& routine : _routines) routine->AskForFrame();
    }
}

}  // namespace Platform
