/*
 * Checks how work reaches the main thread and when in the frame it runs. Work comes in as queued
 * calls, scheduled update and late-update actions, or coroutines, and is carried out while the
 * tests run frames. The bodies note themselves in the fixture's trace, and what they throw is
 * collected apart from it, so a test can compare what ran with what failed.
 */
#include "framework/runner.h"

#include <numeric>
#include <thread>

#include "framework/signal_hub.h"
#include "support/sandbox.h"

namespace {

using namespace testing;
using namespace Testing;
using namespace GameCore;

struct Ping : ISignal {};

struct RunnerTest : FrameSandbox {
    auto Noting(std::string line) {
        return [=, this] { trace.push_back(line); };
    }
};
using RunnerThreadsTest = RunnerTest;

TEST_F(RunnerTest, QueuedWorkRunsAfterDrawingAndItsSignalsArriveInTheNextFrame) {
    SignalHub::Bind<Ping>([&](const Ping&) { trace.push_back("signal"); });
    Runner::CallOnMainThread([&] {
        SignalHub::Fire<Ping>();
        // Work queued by queued work still runs in the same frame, before the second "draw",
        // whereas the signal fired ahead of it arrives later.
        for (int i = 0; i < 2; ++i) Runner::CallOnMainThread(Noting("queued by queued"));
        trace.push_back("queued");
    });

    world.RunFrame(Noting("draw"));
    world.RunFrame(Noting("draw"));
    EXPECT_THAT(trace, ElementsAre("draw", "queued", "queued by queued", "queued by queued", "signal", "draw"));
}

TEST_F(RunnerTest, QueuedWorkThatThrowsStopsNeitherTheRestNorThePump) {
    // An empty function is refused at the call, where the caller can be found, and not when the
    // queue is run.
    EXPECT_THAT([] { Runner::CallOnMainThread({}); }, ThrowsText("Function can not be null"));

    Runner::CallOnMainThread(Noting("before"));
    Runner::CallOnMainThread([] { throw std::runtime_error("oops"); });
    Runner::CallOnMainThread(Noting("after"));
    RunFrames();
    Runner::CallOnMainThread(Noting("next frame"));
    RunFrames(2);
    EXPECT_THAT(trace, ElementsAre("before", "after", "next frame"));
    EXPECT_THAT(TakeExceptions(), ElementsAre("oops"));
}

TEST_F(RunnerTest, AScheduledActionThatThrowsEndsItsPhaseForThatFrame) {
    // Kept in variables because unscheduling takes the same callback again.
    const Platform::Callback<> broken = [] { throw std::runtime_error("oops"); };
    const Platform::Callback<> late = Noting("late");
    Runner::ScheduleLateUpdate(late);
    Runner::ScheduleUpdate(broken);
    Runner::ScheduleUpdate(Noting("update"));
    RunFrames();
    Runner::UnscheduleUpdate(broken);
    RunFrames();
    Runner::UnscheduleLateUpdate(late);
    RunFrames();
    // In the first frame the broken action ends the update phase before "update", but the late
    // phase still runs. The second frame has both, and the third has "update" alone.
    EXPECT_THAT(trace, ElementsAre("late", "update", "late", "update"));
    EXPECT_THAT(TakeExceptions(), ElementsAre("oops"));
}

Platform::Routine CountFrames(int* frames) {
    // The increment follows the wait, so the count is the number of frames the routine has come
    // through. It writes through the pointer, so the counter must outlive the routine.
    for (;; ++*frames) co_await Platform::WaitForNextFrame();
}

TEST_F(RunnerTest, RoutinesAndPauseEventsOutliveASceneLoad) {
    int frames = 0;
    const auto routine = Runner::StartCoroutine(CountFrames(&frames));
    Runner::OnAppPause.Add(Noting("pause"));
    Runner::OnAppResume.Add(Noting("resume"));
    world.AddScene("Game", [] {});
    world.LoadScene("Game");
    RunFrames(3);
    Runner::StopCoroutine(routine);
    // Stopping an empty handle is accepted and does nothing to the test.
    Runner::StopCoroutine({});
    RunFrames();
    EXPECT_EQ(frames, 3);

    world.SetPaused(true);
    world.SetPaused(false);
    EXPECT_THAT(trace, ElementsAre("pause", "resume"));
}

TEST_F(RunnerThreadsTest, WorkFromOtherThreadsRunsOnceAndInEachThreadsOrder) {
    constexpr int kCalls = 500;
    // The vectors are filled only by calls run from the queue, so they need no lock. A call that
    // ran on a wrong thread would leave -1 and break the comparison.
    std::array<std::vector<int>, 3> received;
    const auto mainThread = std::this_thread::get_id();
    {
        std::vector<std::jthread> workers;
        for (std::vector<int>& mine : received) {
            workers.emplace_back([&] {
                for (int i = 0; i < kCalls; ++i) {
                    // i is copied because the loop has moved on by the time the call runs.
                    Runner::CallOnMainThread(
                        [&, i] { mine.push_back(std::this_thread::get_id() == mainThread ? i : -1); });
                }
            });
        }
        RunFrames(200);
    }
    // The workers are joined at the end of the block, so this frame picks up whatever they queued
    // after the 200 frames were over.
    RunFrames();

    std::vector<int> expected(kCalls);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_THAT(received, Each(expected));
}

}  // namespace
