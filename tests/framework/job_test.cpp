/*
 * Runs small graphs of jobs frame by frame and checks when each job starts, what a failure holds
 * up and what is logged. The jobs append their name and the frame number to the fixture's trace,
 * so one list shows both order and timing. Plain jobs do their work inside Execute, while slow
 * ones wait a number of frames in a coroutine first. Groups start children by their prerequisites
 * and sequences one after another, and the tests drive them with Run followed by RunFrames.
 */
#include "framework/group_job.h"
#include "platform/core/application.h"
#include "platform/core/clock.h"
#include "support/sandbox.h"

namespace {

using namespace testing;
using namespace Testing;
using namespace GameCore;

struct PlainJob : Job {
    explicit PlainJob(std::function<void()> work) : work(std::move(work)) {}
    void Execute() override { work(); }
    std::function<void()> work;
};

struct SlowJob : CoroutineJob {
    SlowJob(int frames, std::function<void()> work) : frames(frames), work(std::move(work)) {}
    Platform::Routine ExecuteCoroutine() override {
        for (int i = 0; i < frames; ++i) co_await Platform::WaitForNextFrame();
        work();
    }
    int frames;
    std::function<void()> work;
};

struct JobTest : FrameSandbox {
    // The frame number is read when the work runs, not when the job is made, so "slow@2" tells
    // when the job got its turn. The name is captured by copy because the work outlives this call.
    auto Noting(std::string name) {
        return [=, this] { trace.push_back(fmt::format("{}@{}", name, Clock::FrameCount())); };
    }
    JobPtr Plain(std::string name) { return std::make_shared<PlainJob>(Noting(name)); }
    JobPtr Slow(std::string name, int frames) { return std::make_shared<SlowJob>(frames, Noting(name)); }
};

TEST_F(JobTest, AGroupStartsEachChildTheMomentItsPrerequisitesAreDone) {
    const JobPtr a = Plain("A"), slow = Slow("slow", 2);
    const auto group = std::make_shared<GroupJob>();
    group->Add(a);
    group->Add(Plain("B"));
    group->Add(Plain("afterA")).DependsOn(a);
    group->Add(Plain("afterBoth")).DependsOn(a, slow);
    group->Add(slow);
    group->OnFinished.Add([&](Job&) { Noting("group")(); });

    group->Run();
    EXPECT_EQ(group->State(), JobState::Running);
    RunFrames(3);
    // A finishes as soon as it is started, so afterA runs before B, which was added earlier.
    // afterBoth waits for the slower of its two prerequisites, in frame 2, though slow was added
    // after it.
    EXPECT_THAT(trace, ElementsAre("A@0", "afterA@0", "B@0", "slow@2", "afterBoth@2", "group@2"));
}

TEST_F(JobTest, ANestedGraphNeedsNoOwnerAndItsJobsOutliveIt) {
    // Handles watch the jobs without owning them. The shared pointers end with the block below
    // while the work is still going on, so the run itself has to keep the graph alive.
    Platform::Handle<Job> top, last;
    // Outside the block because the listener still writes to it after the block has ended.
    int started = 0;
    {
        const auto group = std::make_shared<GroupJob>();
        group->Add(Slow("one", 1));
        group->Add(Slow("two", 2));
        const JobPtr tail = Slow("tail", 1);
        const auto boot = std::make_shared<SequenceGroupJob>();
        // The null between two jobs does not keep the others from running.
        boot->Add(Plain("head"), nullptr, group);
        boot->Add(tail);
        boot->OnWillStart.Add([&](Job&) { ++started; });
        boot->Run();
        top = boot.get();
        last = tail.get();
    }
    RunFrames(3);
    // The inner group lasts as long as its slower child, until frame 2, and tail waits one frame
    // more.
    EXPECT_THAT(trace, ElementsAre("head@0", "one@1", "two@2", "tail@3"));
    // Four jobs leave a note but six starts are counted, so the starts of groups are reported too.
    EXPECT_EQ(started, 6);
    EXPECT_EQ(top->State(), JobState::Finish);
    EXPECT_TRUE(last) << "Listener jobs go on listening after the start-up";
}

TEST_F(JobTest, AGroupsProgressFollowsItsChildrenAtTheEndOfTheFrame) {
    const auto group = std::make_shared<GroupJob>();
    group->Add(Plain("done"));
    group->Add(Slow("slow", 4));
    std::vector<float> reports;
    group->OnProgressed.Add([&](Job&, float progress) { reports.push_back(progress); });

    group->Run();
    // One child is already done, yet the progress stays 0 until the frame ends.
    EXPECT_EQ(group->Progress(), 0);
    RunFrames(6);
    // One of two children done gives 0.5. Six frames bring three reports, so an unchanged value is
    // not reported again.
    EXPECT_THAT(reports, ElementsAre(0, 0.5f, 1));
}

TEST_F(JobTest, MistakesInBuildingAreLoggedAndTheRunGoesOn) {
    const JobPtr job = Plain("once");
    const auto group = std::make_shared<GroupJob>();
    EXPECT_TRUE(group->Add(job));
    EXPECT_FALSE(group->Add(nullptr));
    // The repeated Add logs the first error in the list below but still returns something to call
    // DependsOn on, and that call throws because a job cannot wait for itself.
    EXPECT_THROW(group->Add(job).DependsOn(job), std::logic_error);

    const auto boot = std::make_shared<SequenceGroupJob>();
    // Both empty groups log an error and count as finished, so the sequence goes on to the last
    // group.
    boot->Add(std::make_shared<GroupJob>(), std::make_shared<SequenceGroupJob>(), group);
    boot->Run();
    EXPECT_EQ(boot->State(), JobState::Finish);
    EXPECT_THAT(trace, ElementsAre("once@0"));
    EXPECT_THAT(TakeLog(Log::Level::Error),
                ElementsAre("Job is already added, ignore", "[Job] Group is empty", "[Job] Group is empty"));
}

TEST_F(JobTest, AJobThatThrowsHoldsEverythingAfterIt) {
    const auto fail = [] { throw std::runtime_error("oops"); };
    for (const JobPtr& broken :
         {JobPtr(std::make_shared<PlainJob>(fail)), JobPtr(std::make_shared<SlowJob>(1, fail))}) {
        const auto boot = std::make_shared<SequenceGroupJob>();
        // The first job waits a frame, so the broken one starts from a later frame and not inside
        // boot->Run().
        boot->Add(std::make_shared<SlowJob>(1, [] {}), broken, Plain("never"));
        boot->Run();
        RunFrames(5);
        EXPECT_THAT(TakeExceptions(), ElementsAre("oops"));
        // A job that threw never reaches Finish, and the sequence waits on it, so "never" does not
        // start.
        EXPECT_EQ(broken->State(), JobState::Running);
        EXPECT_EQ(boot->State(), JobState::Running);
    }
    EXPECT_THAT(trace, IsEmpty());
}

// Thrown from its work or from its routine, and so with nothing after it to start, a job ends the run with what it
// threw. The world keeps the first failure it is told of, so each case has a world of its own.
struct BrokenJobTest : JobTest, WithParamInterface<bool> {};

TEST_P(BrokenJobTest, EndsTheRunWithWhatItThrew) {
    const auto fail = [] { throw std::runtime_error("no sounds.json"); };
    const JobPtr broken =
        GetParam() ? JobPtr(std::make_shared<SlowJob>(1, fail)) : JobPtr(std::make_shared<PlainJob>(fail));
    const auto boot = std::make_shared<SequenceGroupJob>();
    boot->Add(std::make_shared<SlowJob>(1, [] {}), broken, Plain("never"));
    boot->Run();
    // Nothing has failed yet, as the first job is still waiting for its frame.
    EXPECT_EQ(world.Failure(), std::nullopt);
    RunFrames(5);
    EXPECT_EQ(world.Failure(), "no sounds.json");
    EXPECT_THAT(TakeExceptions(), ElementsAre("no sounds.json"));
    EXPECT_THAT(trace, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(InItsWorkOrItsRoutine, BrokenJobTest, Bool());

TEST_F(JobTest, OnlyDebugBuildsLogTheStart) {
    // Gives the log a start time other than zero. The 30 frames of the slow job then take it from
    // 1.00s to 1.50s, a total of 0.50.
    Clock::Advance(1);
    // Run before the debug flag is set, so it logs its finish without a start.
    Plain("release")->Run();
    Application::SetDebugBuild(true);
    Slow("debug", 30)->Run();
    RunFrames(30);
    EXPECT_THAT(TakeLog(Log::Level::Info),
                ElementsAre("[Job] <color=#2e9947>Finish <b>PlainJob</b>: 1.00s - Total: 0.00</color>",
                            "[Job] <color=#2e8299>Start <b>SlowJob</b>: 1.00s</color>",
                            "[Job] <color=#2e9947>Finish <b>SlowJob</b>: 1.50s - Total: 0.50</color>"));
}

}  // namespace
