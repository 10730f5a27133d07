/*
 * Runs a group's children and finishes the group after them. Execute subscribes to the children
 * and starts the first; from then on each child that finishes calls OnChildJobFinished, which
 * starts what may follow or ends the group through CleanUpAndFinish. A child that never finishes
 * therefore keeps the group Running.
 */
#include "framework/group_job.h"

#include <algorithm>

#include "framework/runner.h"
#include "platform/core/log.h"

namespace GameCore {

void CompositeJob::Execute() {
    if (_jobs.empty()) {
        Log::Error("[Job] Group is empty");
        // An empty group still finishes, since no child would ever do it and whatever follows
        // would wait for ever.
        return Finish();
    }

    _totalWeight = 0;
    for (const JobPtr& job : _jobs) {
        job->OnWillStart.AddAll(OnWillStart);
        job->OnProgressed.Add({this, &CompositeJob::OnChildJobProgressed});
        job->OnFinished.Add({this, &CompositeJob::OnChildJobFinished});
        _totalWeight += job->Weight();
    }
    // Must come before RunFirstJobs: children may finish inside Run, and the last of them leads to
    // CleanUpAndFinish, which stops this routine by its handle.
    _updateCoroutine = Runner::StartCoroutine(FollowProgress());
    RunFirstJobs();
}

void CompositeJob::CleanUpAndFinish() {
    // Stopped before Finish, so that the routine can not report an older mean after the final 1.
    Runner::StopCoroutine(_updateCoroutine);
    for (const JobPtr& job : _jobs) {
        job->OnWillStart.RemoveAll(OnWillStart);
        job->OnProgressed.Remove({this, &CompositeJob::OnChildJobProgressed});
        job->OnFinished.Remove({this, &CompositeJob::OnChildJobFinished});
    }
    Finish();
}

void CompositeJob::OnChildJobProgressed(Job&, float) {
    // Only takes note, so that many reports in one frame cost a single sum in FollowProgress.
    _hasProgressUpdated = true;
}

Platform::Routine CompositeJob::FollowProgress() {
    for (;;) {
        if (std::exchange(_hasProgressUpdated, false)) {
            float done = 0;
            // Weights of 1 and 3 with progress 1 and .5 give (1 + 1.5) / 4 = .625.
            for (const JobPtr& job : _jobs) done += job->Progress() * job->Weight();
            SetProgress(done / _totalWeight);
        }
        co_await Platform::WaitForEndOfAnyFrame();
    }
}

std::vector<JobPtr>& DependencyJobHelper::Prerequisites() const {
    if (!currentJob) throw std::logic_error("The job was not added, so it can not depend on others");
    return _dependencyJobs->at(currentJob.get());
}

DependencyJobHelper GroupJob::Add(JobPtr job) {
    if (!job) return {};
    // A job that is already there keeps its list of prerequisites, and the caller gets an empty
    // helper, on which DependsOn throws.
    if (!_dependencyJobs.try_emplace(job.get()).second) {
        Log::Error("Job is already added, ignore");
        return {};
    }
    _jobs.push_back(job);
    return {_dependencyJobs, std::move(job)};
}

void GroupJob::RunFirstJobs() {
    for (const JobPtr& job : std::vector(_jobs)) {
        // The state matters because Run may finish a job at once. If B depends on A and A does so,
        // OnChildJobFinished has already started B when the loop reaches it with an empty list.
        if (job->State() == JobState::Idle && _dependencyJobs.at(job.get()).empty()) job->Run();
    }
}

void GroupJob::OnChildJobFinished(Job& doneJob) {
    if (std::ranges::all_of(_jobs, [](const JobPtr& job) { return job->State() == JobState::Finish; })) {
        return CleanUpAndFinish();
    }

    for (const JobPtr& job : std::vector(_jobs)) {
        if (job->State() != JobState::Idle) continue;
        std::vector<JobPtr>& waitingFor = _dependencyJobs.at(job.get());
        const auto done = std::ranges::find(waitingFor, &doneJob, &JobPtr::get);
        // Jobs that did not wait for this one are passed over, so a job is started here only when
        // its last prerequisite goes.
        if (done == waitingFor.end()) continue;
        waitingFor.erase(done);
        if (waitingFor.empty()) job->Run();
    }
}

void SequenceGroupJob::RunFirstJobs() {
    // There is a first job, because Execute has turned the empty group away.
    _jobs.front()->Run();
}

void SequenceGroupJob::OnChildJobFinished(Job& doneJob) {
    auto position = std::ranges::find(_jobs, &doneJob, &JobPtr::get);
    if (position == _jobs.end()) throw std::logic_error("[Job] Imposibruuuuuuuuuu!");
    if (++position == _jobs.end()) return CleanUpAndFinish();
    (*position)->Run();
}

}  // namespace GameCore
