// The work that a stand-in does after its call has returned. None of it outlives this object, so it comes last among
// its owner's members. Main thread only.
#pragma once

#include <functional>
#include <future>
#include <vector>

#include "platform/scene/component.h"

namespace Platform {

class Errands {
public:
    // Stops the routines and waits for the threads.
    ~Errands();

    // In the current world, where it survives scene loads.
    void RunOverFrames(Routine routine);

    // The work must be brief. What it throws is logged.
    void RunOnWorkerThread(std::function<void()> work);

private:
    Handle<Component> _host;
    std::vector<RoutineHandle> _routines;
    std::vector<std::future<void>> _threads;
};

}  // namespace Platform
