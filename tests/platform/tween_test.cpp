/*
 * Runs animations frame by frame and checks both where their targets end up and in which order
 * their callbacks are called. The fixture owns two objects to animate and a trace, to which the
 * callbacks made by Noting() and Traced() add a line each. Lone tweens start by themselves, while
 * sequences wait for Play() or Complete() and then drive the animations they hold. Most expected
 * positions follow from the default easing, OutQuad, or from a linear one set for easy sums. The
 * last test works without the fixture, so as to build and destroy worlds of its own.
 */
#include "platform/tween/tween.h"

#include <glm/geometric.hpp>

#include "support/sandbox.h"

namespace {

using namespace testing;
using namespace Testing;
using namespace Tween;
using Platform::Object;

// Compares x and y to within a thousandth and leaves z out.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "at " << arg.x << ", " << arg.y;
    return std::abs(arg.x - x) < 1e-3 && std::abs(arg.y - y) < 1e-3;
}

struct TweenTest : FrameSandbox {
    auto Noting(std::string line) {
        // The line is captured by value, because the callback is called long after the argument is
        // gone.
        return [=, this] { trace.push_back(line); };
    }

    Tween::Ref Traced(Tween::Ref animation, const std::string& name) {
        // Start, end and completion are traced apart because they need not come together: an
        // animation that is killed after its start ends without completing.
        return animation->OnStart(Noting(name + " starts"))
            .OnEnd(Noting(name + " ends"))
            .OnComplete(Noting(name + " completes"));
    }

    Lines TakeTrace() { return std::exchange(trace, {}); }
    // A frame lasts a sixtieth of a second, and rounding keeps a product such as 0.4f * 60 from
    // losing a frame.
    void RunSeconds(float seconds) { RunFrames(std::lround(seconds * 60)); }

    Object& card = Object::Create("Card");
    Object& other = Object::Create("Other");
};

TEST_F(TweenTest, ALoneTweenStartsByItselfFromWhereTheTargetIsAfterItsDelay) {
    card.localPosition.x = 100;
    const Tween::Ref move = Traced(Move(card, {6, 0, 0}, 1)->SetDelay(0.5f), "move");
    EXPECT_FLOAT_EQ(move->Duration(), 1.5f);
    RunSeconds(0.4f);
    EXPECT_THAT(trace, IsEmpty());

    // Moved during the delay: the tween must set out from 2, not from the 100 at which it was
    // made. At half time OutQuad has covered 1 - 0.5 * 0.5 = 0.75 of the way, and 2 + 0.75 * 4 =
    // 5.
    card.localPosition.x = 2;
    RunSeconds(0.6f);
    EXPECT_THAT(card.Position(), IsAt(5, 0)) << "three quarters of the way at half time";
    RunSeconds(0.5f);
    EXPECT_EQ(card.localPosition.x, 6);
    EXPECT_FALSE(move->IsActive());
    EXPECT_THAT(trace, ElementsAre("move starts", "move ends", "move completes"));
}

TEST(EaseTest, EachCurveIsWhereItShouldBeAfterAQuarter) {
    // For instance, OutQuad gives 1 - 0.75^2 = 0.4375 and OutQuart 1 - 0.75^4 = 0.6836.
    const std::pair<Ease, float> cases[] = {{Ease::Linear, 0.25f},
                                            {Ease::OutQuad, 0.4375f},
                                            {Ease::OutSine, 0.3827f},
                                            {Ease::InOutSine, 0.1464f},
                                            {Ease::OutQuart, 0.6836f}};
    for (const auto& [ease, share] : cases) EXPECT_NEAR(Eased(ease, 0.25f), share, 1e-4);
}

TEST_F(TweenTest, MovesAreInTheWorldAndEachShortcutLeavesTheRestAlone) {
    other.localPosition = {10, 10, 0};
    Object& child = Object::Create("Child", &other);
    auto& renderer = card.Add<Platform::SpriteRenderer>();
    // The parent stands at (10, 10, 0), so the child has to reach (-9, -8, 3) in its own
    // coordinates to be at (1, 2, 3) in the world.
    Move(child, {1, 2, 3}, 0.1f);
    MoveY(card, 4, 0.1f);
    ScaleX(card, 0, 0.1f);
    Fade(renderer, 0.25f, 0.1f);
    RunFrames(2);
    // Changed while the tweens are under way. A tween that wrote back the whole vector or colour
    // would undo these.
    card.localPosition.x = card.localScale.y = renderer.color.r = 0.5f;
    RunSeconds(0.1f);

    EXPECT_EQ(child.Position(), glm::vec3(1, 2, 3));
    EXPECT_EQ(card.Position(), glm::vec3(0.5f, 4, 0));
    EXPECT_EQ(card.localScale, glm::vec3(0, 0.5f, 1));
    EXPECT_EQ(renderer.color, glm::vec4(0.5f, 1, 1, 0.25f));
}

TEST_F(TweenTest, PunchesAndShakesSwingBothWaysAndEndWhereTheyBegan) {
    card.localPosition.x = 3;
    glm::vec2 badge(7, 8);
    Punch(card, {0.25f, 0, 0}, 0.25f, 20, 1);
    Shake(other, badge, 2, 5, 40, 90);

    std::vector<float> punched, lateShakes;
    for (int frame = 0; frame < 120; ++frame) {
        RunFrames();
        punched.push_back(card.localPosition.x - 3);
        // The last 19 of the 120 frames: a shake that faded out would no longer get beyond 4 of
        // its 5 units here.
        if (frame > 100) lateShakes.push_back(glm::distance(badge, glm::vec2(7, 8)));
    }
    EXPECT_THAT(std::ranges::max(punched), AllOf(Gt(0.15f), Le(0.25f)));
    EXPECT_LT(std::ranges::min(punched), -0.1f);
    EXPECT_THAT(std::ranges::max(lateShakes), AllOf(Gt(4), Lt(5.001f)));
    EXPECT_EQ(card.localPosition.x, 3);
    EXPECT_EQ(badge, glm::vec2(7, 8));
}

TEST_F(TweenTest, ASequenceWaitsToBePlayedAndKillingDoesNotReachIntoIt) {
    const auto sequence = Tween::Sequence();
    sequence->Append(Move(card, {4, 0, 0}, 1)->SetEase(Ease::Linear)).SetTimeScale(2);
    RunFrames(10);
    // The sequence has not been played, so even completing everything must leave it, and the move
    // inside it, untouched.
    KillAll(true);
    EXPECT_THAT(card.Position(), IsAt(0, 0));

    sequence->Play();
    RunSeconds(0.25f);
    EXPECT_THAT(card.Position(), IsAt(2, 0));
    // The move belongs to its sequence, so it is not found by its target. At double speed the
    // second half of its one second takes the next 0.25 seconds.
    EXPECT_EQ(Kill(card), 0);
    RunSeconds(0.25f);
    EXPECT_THAT(card.Position(), IsAt(4, 0));
}

TEST_F(TweenTest, SmoothPlayOneLongFrameAndCompletingAllTellTheSameStory) {
    // The same story played at its own pace, gone through in one frame at a thousandfold speed,
    // and completed without any frame. Callbacks must come in the order of their times in each
    // case.
    const std::function<void(Animation&)> ways[] = {
        [&](Animation& story) { story.Play(), RunSeconds(1); },
        [&](Animation& story) { story.SetTimeScale(1000).Play(), RunFrames(); },
        [&](Animation& story) { story.Complete(InnerCallbacks::Run); },
    };
    for (const auto& way : ways) {
        card.localScale.x = 1;
        const auto flip = Tween::Sequence();
        flip->Append(ScaleX(card, 0, 0.4f))
            .AppendCallback([&] { trace.push_back(fmt::format("swap at width {}", card.localScale.x)); })
            .Append(ScaleX(card, 2, 0.4f))
            .SetTimeScale(2);
        // The flip takes 0.8 seconds at double speed, so it fills 0.1 to 0.5 and swaps at 0.3. The
        // joined move begins along with it and, after its delay, runs from 0.15 to 0.35. The snap
        // is inserted at 0 but added last, so it follows "first".
        const auto story = Tween::Sequence();
        story->AppendCallback(Noting("first"))
            .AppendInterval(0.1f)
            .Append(Traced(flip, "flip"))
            .Join(Traced(MoveY(other, 1, 0.2f)->SetDelay(0.05f), "move"))
            .AppendCallback(Noting("last"))
            .InsertCallback(0.25f, Noting("before the swap"))
            .Insert(0, Traced(Rotate(other, 90, 0), "snap"));
        EXPECT_FLOAT_EQ(story->Duration(), 0.5f);

        Traced(story, "story");
        way(*story);
        EXPECT_THAT(TakeTrace(),
                    ElementsAre("story starts", "first", "snap starts", "snap ends", "snap completes", "flip starts",
                                "move starts", "before the swap", "swap at width 0", "move ends", "move completes",
                                "flip ends", "flip completes", "last", "story ends", "story completes"));
        EXPECT_EQ(card.localScale.x, 2);
        EXPECT_EQ(other.localRotation, 90);
    }
}

TEST_F(TweenTest, SkippingAddsUpTheJumpsAndEndsOnlyWhatHadStarted) {
    const auto cascade = Tween::Sequence();
    for (int i = 0; i < 4; ++i) {
        // Being relative, each jump sets out from where the one before it landed, so four of them
        // add up to (8, -21).
        const Tween::Ref jump = Jump(card, {2, -5.25f, 0}, 4, 1, 0.7f)->SetRelative();
        cascade->Insert(0.1f + i * 0.7f, Traced(jump, fmt::format("jump {}", i)));
    }
    cascade->InsertCallback(2, Noting("skipped")).OnComplete(Noting("dialog")).Play();
    RunSeconds(0.1f + 1.5f * 0.7f);
    EXPECT_THAT(card.Position(), IsAt(3, 1.5f * -5.25f + 4)) << "at the top of the second arc";

    trace.clear();
    cascade->Complete(InnerCallbacks::Skip);
    // Completing again, or running further frames, must not call "dialog" a second time.
    cascade->Complete(InnerCallbacks::Run);
    RunFrames(2);
    EXPECT_THAT(card.Position(), IsAt(8, -21));
    // Jump 1 was in the air, so it ends, though without completing. Jumps 2 and 3 had not begun,
    // and the callback at 2 seconds lay ahead of the 1.15 played, so they stay silent.
    EXPECT_THAT(trace, ElementsAre("jump 1 ends", "dialog"));
}

TEST_F(TweenTest, KillingByTargetCountsAndSparesWhatItsCallbacksStart) {
    EXPECT_EQ(Kill(card), 0);
    Traced(Move(card, {4, 0, 0}, 1), "move");
    Traced(Scale(card, 2, 1)->SetDelay(5), "delayed");
    MoveY(other, 1, 1)->OnComplete([&] { MoveY(other, 2, 1); });
    RunSeconds(0.5f);

    // Both count, the running move and the one still in its delay, but only the first had started
    // and so has an end to tell of.
    EXPECT_EQ(Kill(card), 2);
    // Completing the move calls its callback, which starts another on the same object. That one is
    // neither counted nor killed, and goes on to 2.
    EXPECT_EQ(Kill(other, true), 1);
    EXPECT_THAT(other.Position(), IsAt(0, 1));
    RunSeconds(6);
    EXPECT_THAT(card.Position(), IsAt(3, 0));
    EXPECT_THAT(other.Position(), IsAt(0, 2));
    EXPECT_THAT(trace, ElementsAre("move starts", "move ends"));
}

TEST_F(TweenTest, LoopsReplayFromTheStartAndEndlessOnesStopWhereTheyAreKilled) {
    const auto hint = Tween::Sequence();
    hint->AppendCallback(Noting("again"))
        .Append(Move(card, {4, 0, 0}, 0.5f)->SetRelative().SetEase(Ease::Linear))
        .AppendInterval(0.5f)
        .SetLoops(kEndless)
        .OnComplete(Noting("never"))
        .Play();
    Rotate(other, 360, 1)->SetRelative().SetEase(Ease::Linear).SetLoops(kEndless);
    Tween::Sequence()->AppendCallback(Noting("timeless")).SetLoops(kEndless).Play();
    Tween::Sequence()->AppendInterval(0.9f).SetLoops(2).OnComplete(Noting("twice")).Play();
    // The hint is a quarter of a second into its third loop, so the card is halfway at 2: a loop
    // starts again from the first position even though the move is relative. The rotation has made
    // two and a quarter turns.
    RunSeconds(2.25f);

    KillAll(true);
    RunSeconds(1);
    EXPECT_FALSE(hint->IsActive());
    EXPECT_THAT(card.Position(), IsAt(2, 0));
    EXPECT_NEAR(other.localRotation, 90, 0.01);
    // The endless sequence without any length calls its callback once, not forever. "twice" comes
    // after two loops of 0.9 seconds, between the loops of the hint that begin at 1 and 2 seconds.
    EXPECT_THAT(trace, ElementsAre("again", "timeless", "again", "twice", "again"));
}

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedEndsQuietlyAndItsSequenceGoesOn) {
    const Tween::Ref lone = Traced(Scale(card, 2, 1), "lone");
    const Tween::Ref killed = Traced(Rotate(card, 2, 1), "killed");
    Tween::Sequence()
        ->Append(Traced(MoveY(card, 1, 0.5f), "inner"))
        .Append(Traced(MoveY(card, 2, 0.5f), "later"))
        .OnComplete(Noting("done"))
        .Play();
    card.Destroy();
    RunFrames();
    // What was traced around the destruction is set aside; from here on nothing that had the card
    // as its target may call back.
    trace.clear();

    killed->Kill();
    RunFrames();
    EXPECT_FALSE(lone->IsActive());
    // The sequence still takes the time of its two moves, half a second each, before it is done.
    RunSeconds(1);
    EXPECT_THAT(trace, ElementsAre("done"));
}

TEST_F(TweenTest, ACallbackMayEndItsOwnSequenceOrThrow) {
    const std::pair<std::function<void(Animation&)>, Lines> cases[] = {
        {[](Animation& own) { own.Kill(); }, {"move ends"}},
        {[](Animation& own) { own.Complete(InnerCallbacks::Skip); }, {"move ends", "done"}},
        {[](Animation&) { KillAll(true); }, {"inner", "move ends", "done"}},
        {[](Animation&) { throw std::runtime_error("oops"); }, {"inner", "move ends", "done"}},
    };
    for (const auto& [meddle, expected] : cases) {
        auto sequence = Tween::Sequence();
        const auto nested = Tween::Sequence();
        // The callback holds the sequence that holds it, by way of the nested one. This ring is
        // broken only if callbacks are let go once an animation is over.
        nested->InsertCallback(0.1f, [sequence, meddle = meddle] { meddle(*sequence); })
            .AppendCallback(Noting("inner"));
        sequence->Append(MoveY(card, 1, 0.2f)->OnEnd(Noting("move ends")))
            .Join(nested)
            .OnComplete(Noting("done"))
            .Play();
        // Gives up the test's own reference, so that the weak pointer tells whether the ring is
        // gone. The nested sequence is still held here, so it must have dropped its callback.
        const std::weak_ptr<Animation> watched = std::exchange(sequence, nullptr);

        RunSeconds(0.3f);
        EXPECT_EQ(TakeTrace(), expected);
        EXPECT_TRUE(watched.expired());
    }
    EXPECT_THAT(TakeExceptions(), ElementsAre("oops"));
}

TEST_F(TweenTest, RefusesWhatWouldUpsetASequencesPlan) {
    const auto outer = Tween::Sequence(), inner = Tween::Sequence();
    const Ptr running = MoveY(card, 1, 1);
    outer->Append(inner);
    // Lets the lone move start, which is what bars it from being put into a sequence.
    RunFrames();

    EXPECT_THAT([&] { outer->Append(Ptr()); }, ThrowsText("There is no animation"));
    EXPECT_THAT([&] { outer->Append(outer); }, ThrowsText("A sequence can not hold itself"));
    EXPECT_THAT([&] { outer->Append(running); }, ThrowsText("The animation has started already"));
    EXPECT_THAT([&] { outer->Append(Rotate(card, 1, 1)->SetLoops(kEndless)); },
                ThrowsText("A sequence can not hold an endless animation"));
    // The inner sequence is already planned into the outer one, so adding to it would change a
    // length that has been counted. Here it would also close a circle.
    EXPECT_THAT([&] { inner->Append(outer); }, ThrowsText("The animation is in a sequence already"));
    EXPECT_THAT([&] { inner->SetDelay(1); }, ThrowsText("The animation is in a sequence already"));
    outer->Complete(InnerCallbacks::Run);
    EXPECT_THAT([&] { outer->AppendInterval(1); }, ThrowsText("The sequence has started already"));
}

using TweenLifeTest = Sandbox;

TEST_F(TweenLifeTest, AnimationsOutliveScenesButNotTheirWorld) {
    for (int run = 0; run < 2; ++run) {
        std::weak_ptr<Animation> neverPlayed, endless;
        int starts = 0, ends = 0;
        {
            Platform::World world;
            const auto idle = Tween::Sequence(), busy = Tween::Sequence();
            // The sequence is kept alive by its own callbacks and is never played, so no ending of
            // its own would free it: the world has to.
            idle->AppendCallback([idle] {}).OnComplete([idle] {});
            busy->AppendInterval(1).SetLoops(kEndless).OnStart([&] { ++starts; }).OnEnd([&, busy] { ++ends; }).Play();
            neverPlayed = idle;
            endless = busy;
            // Nobody but the world can hold this one, and it must let go of it within the frame.
            const std::weak_ptr<Animation> forgotten = Tween::Sequence();

            world.AddScene("Next", [] {});
            world.LoadScene("Next");
            world.RunFrame();
            EXPECT_TRUE(forgotten.expired());
        }
        EXPECT_EQ(starts, 1);
        // The end of the world drops the endless sequence without calling its OnEnd.
        EXPECT_EQ(ends, 0);
        EXPECT_TRUE(neverPlayed.expired());
        EXPECT_TRUE(endless.expired());
        // With no world left, killing everything must do no harm. The second run shows that a new
        // world starts afresh after that.
        EXPECT_NO_THROW(KillAll());
    }
}

}  // namespace
