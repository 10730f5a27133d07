/*
 * Takes a job through its states and tells its subscribers about each step. Run does the work in
 * Execute and then calls Finish, unless the job has said that it will do so itself, as a
 * CoroutineJob does at the end of its routine. An exception from the work leads to FailStartUp in
 * place of Finish, so OnFinished is not called.
 */
#include "framework/job.h"

#include <algorithm>
#include <vector>

#include "framework/runner.h"
#include "framework/type_name.h"
#include "platform/core/application.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/scene/world.h"

namespace GameCore {

void Job::SetProgress(float progress) {
    _progress = std::clamp(progress, 0.f, 1.f);
    OnProgressed(*this, _progress);
}

void Job::Run() {
    static std::vector<JobPtr> everRun;
    // Holds a share in the job until the program ends. shared_from_this throws unless a shared_ptr
    // already owns the job.
    everRun.push_back(shared_from_this());

    startTime = static_cast<float>(Clock::RealTimeSinceStartup());
    if (Application::IsDebugBuild()) {
        Log::Info("[Job] <color=#2e8299>Start <b>{}</b>: {:.2f}s</color>", SimpleName(typeid(*this)), startTime);
    }

    _state = JobState::Running;
    SetProgress(0);
    OnWillStart(*this);
    try {
        Execute();
    } catch (...) {
        // It stays Running, and nothing after it starts.
        FailStartUp(std::current_exception());
        return;
    }
    if (FinishAfterExecution()) Finish();
}

void Job::Finish() {
    const auto now = static_cast<float>(Clock::RealTimeSinceStartup());
    Log::Info("[Job] <color=#2e9947>Finish <b>{}</b>: {:.2f}s - Total: {:.2f}</color>", SimpleName(typeid(*this)), now,
              now - startTime);

    // Set before OnFinished is called, because a GroupJob checks there whether all its children
    // have this state.
    _state = JobState::Finish;
    SetProgress(1);
    OnFinished(*this);
}

void CoroutineJob::Execute() {
    Runner::StartCoroutine(ExecuteAndFinish());
}

Platform::Routine CoroutineJob::ExecuteAndFinish() {
    // Needs its own handler: once the routine has been suspended, what it throws no longer passes
    // through Run.
    try {
        co_await ExecuteCoroutine();
    } catch (...) {
        FailStartUp(std::current_exception());
        co_return;
    }
    Finish();
}

void FailStartUp(const std::exception_ptr& failure) {
    Log::Exception(failure);
    Platform::World::Current().Fail(Log::What(failure));
}

}  // namespace GameCore
