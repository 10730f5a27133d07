// A piece of start-up work. It goes from Idle over Running to Finish and never back: there is no retry and no time-out,
// so a job that keeps waiting holds everything that comes after it. One that throws holds it too, and as the start-up
// could then never finish, the program ends (FailStartUp).
//
// Make jobs with std::make_shared. One that has run lives for the rest of the program, so it may leave subscribers and
// routines behind. Main thread only.
#pragma once

#include <memory>

#include "platform/core/callback.h"
#include "platform/core/routine.h"

namespace GameCore {

enum class JobState { Idle = 0, Running = 1, Finish = 2 };

class Job : public Platform::Trackable, public std::enable_shared_from_this<Job> {
public:
    // This job's share of its group's progress.
    virtual float Weight() const { return 1; }

    // False for jobs that go on after Execute and call Finish themselves.
    virtual bool FinishAfterExecution() const { return true; }

    float Progress() const { return _progress; }
    void SetProgress(float progress);

    JobState State() const { return _state; }

    virtual void Run();

    // Whatever follows this job starts inside this call.
    virtual void Finish();

    Platform::CallbackList<Job&> OnWillStart;
    Platform::CallbackList<Job&> OnFinished;
    Platform::CallbackList<Job&, float> OnProgressed;
    float startTime = 0;  // real seconds since the program started

protected:
    virtual void Execute() = 0;

private:
    float _progress = 0;
    JobState _state = JobState::Idle;
};

using JobPtr = std::shared_ptr<Job>;

// Logs what kept the start-up from going on, and ends the program with it once the frame is over. For what a job
// throws, and for the building of the jobs themselves.
void FailStartUp(const std::exception_ptr& failure);

// A job whose work is a routine. It finishes when the routine ends.
class CoroutineJob : public Job {
public:
    bool FinishAfterExecution() const override { return false; }

protected:
    void Execute() override;
    virtual Platform::Routine ExecuteCoroutine() = 0;

private:
    Platform::Routine ExecuteAndFinish();
};

}  // namespace GameCore
