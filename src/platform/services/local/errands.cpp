/*
 * Runs late work as routines on a host object made at first use, or on threads whose futures wait
 * for them when destroyed.
 */
#include "platform/services/local/errands.h"

#include "platform/core/log.h"
#include "platform/scene/object.h"

namespace Platform {

Errands::~Errands() {
    for (const RoutineHandle& routine : _routines) routine.Stop();
}

void Errands::RunOverFrames(Routine routine) {
    if (!_host) {
        Object& object = Object::Create("_Errands");
        object.KeepAcrossScenes();
        _host = &object.Add<Component>();
    }
    _routines.push_back(_host->StartCoroutine(std::move(routine)));
}

void Errands::RunOnWorkerThread(std::function<void()> work) {
    // Forgets the threads that have finished, so that the list does not grow with each call.
    std::erase_if(_threads, [](const std::future<void>& thread) {
        return thread.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    _threads.push_back(std::async(std::launch::async, [work = std::move(work)] { Log::Guard(work); }));
}

}  // namespace Platform
