/*
 * Checks the order in which a queue plays tween sequences, through a trace that the sequences and
 * the queue's completion event write to as frames go by. Sequences of one version wait for each
 * other, while with Async set those of different versions run side by side; version 0 stands for
 * undoing and does not hold back the idle report. A test enqueues, runs some frames and compares
 * the lines noted since the last look.
 */
#include "cardgame/board/animation_controller.h"

#include "platform/tween/tween.h"
#include "support/sandbox.h"

namespace {

using namespace testing;
using namespace Testing;
using namespace Solitaire;

struct AnimationControllerTest : FrameSandbox {
    AnimationControllerTest() {
        queue->Async = true;
        queue->OnAnimationCompleted.Add([this] { trace.push_back("idle"); });
    }

    // Notes "a+" in its first step, and "a-" when it completes.
    Tween::SequencePtr Enqueue(const std::string& name, int frames, int version) {
        const auto sequence = Tween::Sequence();
        sequence->AppendCallback([=, this] { trace.push_back(name + "+"); })
            .AppendInterval(frames / 60.f)
            .OnComplete([=, this] { trace.push_back(name + "-"); });
        queue->Enqueue(sequence, version);
        return sequence;
    }

    Lines TraceOf(int frames) {
        RunFrames(frames);
        return std::exchange(trace, {});
    }

    std::unique_ptr<AnimationController> queue = std::make_unique<AnimationController>();
};

TEST_F(AnimationControllerTest, AVersionPlaysInOrderAndBesideTheOthers) {
    Enqueue("a", 10, 5);
    Enqueue("b", 10, 5);
    Enqueue("c", 5, 6);
    Enqueue("undo", 40, 0);
    EXPECT_THAT(TraceOf(15), ElementsAre("a+", "c+", "undo+", "c-", "a-", "b+")) << "not idle while b was waiting";
    EXPECT_TRUE(queue->IsPlayingAndNotUndoing());

    Enqueue("d", 5, 5);
    // Idle is reported while undo, version 0, still has 10 of its 40 frames to go, since no other
    // version has anything left.
    EXPECT_THAT(TraceOf(15), ElementsAre("b-", "d+", "d-", "idle"));
    EXPECT_TRUE(queue->IsPlaying());
    EXPECT_FALSE(queue->IsPlayingAndNotUndoing());

    Enqueue("e", 5, 7);
    EXPECT_THAT(TraceOf(15), ElementsAre("e+", "e-", "idle", "undo-", "idle"));
    EXPECT_FALSE(queue->IsPlaying());
}

TEST_F(AnimationControllerTest, WithoutAsyncThereIsOneLineAndAKilledSequenceDoesNotBlockIt) {
    queue->Async = false;
    // With Async, versions 6 and 5 would overlap; here b waits for a. A killed sequence does not
    // run its OnComplete, hence no "a-" later on.
    const auto first = Enqueue("a", 100, 6);
    Enqueue("b", 5, 5);
    EXPECT_THAT(TraceOf(10), ElementsAre("a+"));
    EXPECT_FALSE(queue->IsPlayingAndNotUndoing());

    first->Kill();
    EXPECT_THAT(TraceOf(10), ElementsAre("b+", "b-", "idle"));
}

TEST_F(AnimationControllerTest, TheTimeScaleReplacesThatOfTheSequencesWhichStartLater) {
    Enqueue("a", 20, 1);
    // This scale alone would stretch b to 200 frames; the queue's 2 replaces it when b starts, so
    // b needs 10. Having started already, a keeps its 20.
    Enqueue("b", 20, 1)->SetTimeScale(0.1f);
    queue->SetTimeScale(2);
    EXPECT_THROW(queue->SetTimeScale(0), std::invalid_argument);
    EXPECT_THAT(TraceOf(19), ElementsAre("a+"));
    EXPECT_THAT(TraceOf(10), ElementsAre("a-", "b+"));
    EXPECT_THAT(TraceOf(1), ElementsAre("b-", "idle"));
}

TEST_F(AnimationControllerTest, CompleteAllLosesNoCallbackEvenWhenOneEnqueuesAndCompletesAgain) {
    const auto meddle = [&] {
        Enqueue("late", 10, 1);
        queue->CompleteAll();
        Enqueue("later", 10, 3);
    };
    const auto meddler = Tween::Sequence();
    // Both callbacks lie seconds past the 5 frames run below, so it is CompleteAll that has to
    // reach them.
    meddler->InsertCallback(1, meddle).InsertCallback(2, [&] { trace.push_back("rest"); });
    queue->Enqueue(meddler, 2);
    Enqueue("score", 0, 2);
    RunFrames(5);

    queue->CompleteAll();
    EXPECT_THAT(TraceOf(0), ElementsAre("rest", "late+", "late-", "score+", "score-", "later+", "later-"));
    EXPECT_TRUE(queue->IsPlaying());
    // The reports for the three versions come with the next frame rather than from inside
    // CompleteAll.
    EXPECT_THAT(TraceOf(1), ElementsAre("idle", "idle", "idle"));
    EXPECT_FALSE(queue->IsPlaying());
}

TEST_F(AnimationControllerTest, TheCompletionCallbackMayOpenTheSameLineAgain) {
    int moves = 0;
    queue->OnAnimationCompleted.Add([&] {
        if (++moves < 3) Enqueue("auto", 2, 1);
    });
    // Has no steps, yet it completes and so sets off the first of the two automatic moves.
    queue->Enqueue(Tween::Sequence(), 1);
    EXPECT_THAT(TraceOf(10), ElementsAre("idle", "auto+", "auto-", "idle", "auto+", "auto-", "idle"));
}

TEST_F(AnimationControllerTest, NothingRunsOnAfterTheQueueIsGone) {
    Enqueue("a", 10, 1);
    Enqueue("b", 10, 1);
    RunFrames(2);
    // At this point a has begun and b is waiting; neither may run a callback in the 30 frames that
    // follow.
    queue.reset();
    EXPECT_THAT(TraceOf(30), ElementsAre("a+"));
}

}  // namespace
