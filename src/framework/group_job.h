// Jobs made of jobs. A GroupJob runs its children side by side, a SequenceGroupJob one after another, and they nest:
//
//     auto services = std::make_shared<GroupJob>();
//     services->Add(data);
//     services->Add(sound).DependsOn(data);
//     auto boot = std::make_shared<SequenceGroupJob>();
//     boot->Add(consent, services, scene);
//     boot->Run();
#pragma once

#include <map>
#include <vector>

#include "framework/job.h"
#include "platform/core/routine_scheduler.h"

namespace GameCore {

// What both kinds share: listening to the children, and a progress that is the weighted mean of theirs.
class CompositeJob : public Job {
public:
    bool FinishAfterExecution() const override { return false; }

protected:
    void Execute() final;
    virtual void RunFirstJobs() = 0;
    virtual void OnChildJobFinished(Job& doneJob) = 0;
    void CleanUpAndFinish();

    std::vector<JobPtr> _jobs;  // in the order they were added

private:
    void OnChildJobProgressed(Job& job, float progress);
    Platform::Routine FollowProgress();

    Platform::RoutineHandle _updateCoroutine;
    float _totalWeight = 0;
    bool _hasProgressUpdated = false;
};

// Chains DependsOn after GroupJob::Add. It is empty when the job was refused.
class DependencyJobHelper {
public:
    using Dependencies = std::map<const Job*, std::vector<JobPtr>>;

    DependencyJobHelper() = default;
    DependencyJobHelper(Dependencies& dependencyJobs, JobPtr job)
        : currentJob(std::move(job)), _dependencyJobs(&dependencyJobs) {}

    explicit operator bool() const { return currentJob != nullptr; }

    // The jobs must be children of the same group and must not form a cycle, or the child waits for ever.
    template <class... Jobs>
    const DependencyJobHelper& DependsOn(const Jobs&... jobs) const {
        (Prerequisites().push_back(jobs), ...);
        return *this;
    }

    const JobPtr currentJob;

private:
    std::vector<JobPtr>& Prerequisites() const;

    Dependencies* _dependencyJobs = nullptr;
};

class GroupJob : public CompositeJob {
public:
    DependencyJobHelper Add(JobPtr job);

private:
    void RunFirstJobs() override;
    void OnChildJobFinished(Job& doneJob) override;

    DependencyJobHelper::Dependencies _dependencyJobs;  // what each child is still waiting for
};

class SequenceGroupJob : public CompositeJob {
public:
    // Empty entries are skipped.
    template <class... Jobs>
    void Add(const Jobs&... jobs) {
        for (const JobPtr& job : {JobPtr(jobs)...}) {
            if (job) _jobs.push_back(job);
        }
    }

private:
    void RunFirstJobs() override;
    void OnChildJobFinished(Job& doneJob) override;
};

}  // namespace GameCore
