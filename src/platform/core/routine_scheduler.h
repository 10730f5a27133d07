// Keeps the running routines and steps each when its wait is over, in the order they were started. A routine that
// throws is logged and ends; the others go on. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/routine.h"

namespace Platform {

struct RunningRoutine;

class RoutineHandle {
public:
    RoutineHandle() = default;

    // Does nothing for an empty handle or a routine that has ended. One stopped in mid-step runs on to its next wait.
    void Stop() const;

private:
    friend class RoutineScheduler;

    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : _routine(std::move(routine)) {}

    std::weak_ptr<RunningRoutine> _routine;
};

class RoutineScheduler {
public:
    // Runs the first step before it returns. The owner is only a label for StopAll.
    RoutineHandle Start(Routine routine, const void* owner);

    void StopAll(const void* owner);

    // After the end of the frame's routines, each asks the clock for the frame that it waits for.
    void Resume(RoutinePhase phase);

private:
    std::vector<std::shared_ptr<RunningRoutine>> _routines;
};

}  // namespace Platform
