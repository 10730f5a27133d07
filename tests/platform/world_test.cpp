/*
 * Pins down the order in which a World calls components, steps coroutines, loads scenes and
 * destroys objects. Probes write a line for each callback into a trace, and a probe can be told to
 * act in the middle of one; a test runs frames and compares the lines, often taking them in
 * portions. The routine tests add the frame number to each line. The last test plays the same
 * timed work twice, at a steady frame rate and with rests between frames, and compares the two
 * records.
 */
#include "platform/core/clock.h"
#include "platform/scene/template.h"
#include "platform/tween/tween.h"
#include "support/sandbox.h"

namespace {

using namespace testing;
using namespace Testing;
using namespace Platform;

// Notes every callback, and does something of the test's choosing in one of them.
struct Probe : Component {
    // The trace is held by reference and written to even in OnDestroy, so it has to outlive the
    // world. Tests that make their own World therefore declare their Lines before it.
    Probe(Lines& trace, std::string name) : trace(trace), name(std::move(name)) {}

    // The line is added before the action runs, so a callback that throws still appears in the
    // trace, and an action can count its own line.
    void Note(const std::string& moment) {
        trace.push_back(name + " " + moment);
        // An empty actAt matches no moment. One that is set matches whenever the moment recurs, so
        // an action at "frame" runs in every frame the probe lives through.
        if (moment == actAt) act();
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnPause(bool isPaused) override { Note(isPaused ? "pause" : "resume"); }
    void OnDestroy() override { Note("destroy"); }

    Lines& trace;
    std::string name;
    std::string actAt;
    std::function<void()> act;
};

struct WorldTest : FrameSandbox {
    Probe& AddProbe(const std::string& name, Object* parent = nullptr) {
        return Object::Create(name, parent).Add<Probe>(trace, name);
    }
    // Leaves the trace empty, so the next check sees only what came after this one.
    Lines Take() { return std::exchange(trace, {}); }

    // Both parameters are taken by value and so live in the coroutine's own frame, beyond the call
    // that made it. The loop has no end of its own and runs until the routine is stopped or its
    // owner destroyed.
    template <class Wait>
    Routine NoteAfterEach(Wait wait, std::string line) {
        for (;;) {
            co_await wait;
            trace.push_back(line);
        }
    }
};

TEST_F(WorldTest, AFrameRunsItsPhasesInOrder) {
    Probe& a = AddProbe("a");
    AddProbe("b");
    a.StartCoroutine(NoteAfterEach(WaitForEndOfFrame(), "end of frame"));
    a.StartCoroutine(NoteAfterEach(WaitForNextFrame(), "routine"));
    // Creating and enabling happen as the component is added, before any frame runs.
    EXPECT_THAT(Take(), ElementsAre("a create", "a enable", "b create", "b enable"));

    world.RunFrame([&] { trace.push_back("draw"); });
    // Each phase is finished for both probes before the next begins, and the first-frame calls do
    // not come again. A routine waiting for the next frame steps between the frame and the late
    // callbacks, one waiting for the end of the frame after the drawing.
    EXPECT_EQ(Take(), (Lines{"a first", "b first", "a frame", "b frame", "routine", "a late", "b late", "draw",
                             "end of frame"}));
    world.RunFrame();
    EXPECT_EQ(Take(), (Lines{"a frame", "b frame", "routine", "a late", "b late", "end of frame"}));

    // The second call asks for the state already in force and sends no second pause.
    world.SetPaused(true);
    world.SetPaused(true);
    world.SetPaused(false);
    EXPECT_THAT(Take(), ElementsAre("a pause", "b pause", "a resume", "b resume"));
}

TEST_F(WorldTest, WhatAppearsInMidFrameHasItsFirstFrameBeforeItIsDrawn) {
    Probe& maker = AddProbe("maker");
    // The late callbacks are the last before the drawing. A probe made there has missed the frame
    // callbacks, yet its first-frame call still has to come before the picture is drawn.
    maker.actAt = "late";
    maker.act = [&] { AddProbe("new"); };
    world.RunFrame([&] { EXPECT_EQ(trace.back(), "new first"); });
    EXPECT_THAT(trace, Not(Contains("new frame")));
}

TEST_F(WorldTest, AnInactiveBranchIsCreatedOnlyWhenItBecomesActive) {
    Object& parent = Object::Create("parent");
    parent.SetActive(false);
    AddProbe("child", &parent);
    RunFrames();
    EXPECT_THAT(Take(), IsEmpty());

    // Creation follows the first activation on the spot and does not happen again. The branch is
    // off once more before frames run, so there is no "first" or "frame" line, and the last
    // activation brings "enable" alone.
    parent.SetActive(true);
    parent.SetActive(false);
    RunFrames();
    parent.SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("child create", "child enable", "child disable", "child enable"));
}

TEST_F(WorldTest, DestroyingWaitsForTheLateCallbacksAndTakesChildrenAndRoutines) {
    Probe& parent = AddProbe("parent");
    // A handle turns false when its component is destroyed, so it can still be asked afterwards,
    // where a reference would dangle.
    const Handle<Probe> child = &AddProbe("child", &parent.Owner());
    child->StartCoroutine(NoteAfterEach(WaitForEndOfFrame(), "routine"));
    RunFrames();
    parent.actAt = "frame";
    parent.act = [&] {
        // Both are asked to go, the parent twice and the child also by way of its parent, yet each
        // is destroyed once, the child first.
        child->Owner().Destroy();
        parent.Owner().Destroy();
        parent.Owner().Destroy();
    };
    // Drops the lines of the first frame, among them the one its routine wrote.
    Take();

    RunFrames(2);
    // Both probes still get their late callbacks. The routine's line is missing because the child
    // is gone before the waits for the end of the frame are over, and the second frame adds
    // nothing.
    EXPECT_EQ(Take(), (Lines{"parent frame", "child frame", "parent late", "child late", "child disable",
                             "child destroy", "parent disable", "parent destroy"}));
    EXPECT_FALSE(child);
}

TEST_F(WorldTest, ASceneLoadsAtTheStartOfTheNextFrameAndSparesWhatIsKept) {
    world.AddScene("Game", [&] { AddProbe("new"); });
    Probe& old = AddProbe("old");
    old.actAt = "first";
    // Asked for in the first phase of a frame, the load leaves the rest of that frame to the old
    // scene. The next frame first removes the old objects, then builds the new ones and runs all
    // its phases for them.
    old.act = [&] { world.LoadScene("Game"); };
    const Handle<Object> kept = &Object::Create("kept");
    kept->KeepAcrossScenes();

    RunFrames();
    EXPECT_THAT(Take(), ElementsAre("old create", "old enable", "old first", "old frame", "old late"));
    RunFrames();
    EXPECT_EQ(Take(),
              (Lines{"old disable", "old destroy", "new create", "new enable", "new first", "new frame", "new late"}));
    EXPECT_TRUE(kept);
    // An unknown name is refused in the call itself, not in the next frame.
    EXPECT_THROW(world.LoadScene("Nowhere"), std::invalid_argument);
}

TEST_F(WorldTest, ACopyIsWholeBeforeItsComponentsAreCreated) {
    const Template<Probe> inner("inner", [&](Object& object) -> Probe& { return object.Add<Probe>(trace, "inner"); });
    const Template<Probe> outer("outer", [&](Object& object) -> Probe& {
        Probe& probe = object.Add<Probe>(trace, "unwired");
        inner.Instantiate(&object);
        // The name is set after Add, yet the trace says "wired create": the callbacks wait until
        // the outermost builder has returned. This holds for the inner copy too, although its own
        // builder was done earlier.
        probe.name = "wired";
        return probe;
    });

    Object& parent = Object::Create("parent");
    Probe& copy = outer.Instantiate(&parent);
    EXPECT_THAT(Take(), ElementsAre("wired create", "wired enable", "inner create", "inner enable"));
    // Each call builds another copy. The new one goes behind the first, which therefore stays at
    // the front of the children.
    EXPECT_NE(&outer.Instantiate(&parent), &copy);
    EXPECT_EQ(parent.Children().front()->Find<Probe>(), &copy);
}

TEST_F(WorldTest, AFailedCopyLeavesNothingBehind) {
    const Template<Probe> broken("broken", [&](Object& object) -> Probe& {
        // Added before the throw, so any callback reaching the remains of the copy would leave a
        // line with "half".
        object.Add<Probe>(trace, "half");
        throw std::runtime_error("no sprite");
    });
    Object& parent = Object::Create("parent");
    EXPECT_THROW(broken.Instantiate(&parent), std::runtime_error);
    // The failure is tried inside a Build as well. The probe added later is created at once, which
    // shows that neither failure left the world holding callbacks back.
    world.Build([&] { EXPECT_THROW(broken.Instantiate(&parent), std::runtime_error); });
    RunFrames();
    AddProbe("next");
    EXPECT_THAT(parent.Children(), IsEmpty());
    EXPECT_THAT(Take(), ElementsAre("next create", "next enable"));
}

TEST_F(WorldTest, ACallbackThatThrowsIsLoggedAndTheFrameGoesOn) {
    Probe& broken = AddProbe("broken");
    // The action throws in both frames, hence two entries in the log. A throw costs only the
    // callback it happens in: the other probe has its frame, and the broken one still gets its
    // late call.
    broken.actAt = "frame";
    broken.act = [] { throw std::runtime_error("oops"); };
    AddProbe("sound");
    RunFrames(2);
    EXPECT_THAT(TakeExceptions(), ElementsAre("oops", "oops"));
    EXPECT_THAT(trace, AllOf(Contains("sound frame").Times(2), Contains("broken late").Times(2)));
}

// A scene that can not set itself up in the frame in which it loads is of no use, as a scene whose builder threw; a
// throw in any later frame is only logged.
using SceneLoadTest = Sandbox;

TEST_F(SceneLoadTest, WhatASceneThrowsInTheFrameInWhichItLoadsFailsTheRun) {
    // Every round has a trace and a world of its own, so a failure recorded in one can not show in
    // the next.
    for (const std::string moment : {"create", "enable", "first", "frame", "late"}) {
        SCOPED_TRACE(moment);
        Lines trace;
        World world;
        world.AddScene("Table", [&] {
            Probe& table = Object::Create("table").Add<Probe>(trace, "table");
            table.actAt = moment;
            table.act = [&] { throw std::runtime_error("no layout at " + moment); };
        });
        world.LoadScene("Table");
        // The builder and the failing callback both run in here. The exception must not come out
        // of RunFrame; it goes to the log and is kept as the world's failure.
        world.RunFrame();
        EXPECT_THAT(TakeExceptions(), ElementsAre("no layout at " + moment));
        EXPECT_EQ(world.Failure(), "no layout at " + moment);
    }
}

TEST_F(WorldTest, WhatASceneThrowsAfterTheFrameInWhichItLoadedIsOnlyLogged) {
    world.AddScene("Table", [&] {
        Probe& table = AddProbe("table");
        table.actAt = "frame";
        table.act = [&] {
            // The count includes the line just added, so it is 1 in the frame that loads the
            // scene, 2 in the next, where this throws, and 3 in the last, where it does not.
            if (std::ranges::count(trace, "table frame") == 2) throw std::runtime_error("a stray picture");
        };
    });
    world.LoadScene("Table");
    RunFrames(3);
    EXPECT_THAT(TakeExceptions(), ElementsAre("a stray picture"));
    EXPECT_FALSE(world.Failure());
}

TEST(WorldLifeTest, TheEndOfTheWorldDestroysNewestFirst) {
    Lines trace;
    {
        // The block ends the world while the trace lives on to record it. Being kept across scenes
        // does not spare the service here; it only goes later because it is older.
        const World world;
        Object::Create("service").Add<Probe>(trace, "service").Owner().KeepAcrossScenes();
        Object::Create("scene").Add<Probe>(trace, "scene");
        trace.clear();
    }
    EXPECT_THAT(trace, ElementsAre("scene disable", "scene destroy", "service disable", "service destroy"));
}

struct RoutineTest : WorldTest {
    // The count is 0 until a frame has run, so "@30" means the thirtieth frame.
    void Note(const std::string& line) { trace.push_back(fmt::format("{} @{}", line, Clock::FrameCount())); }

    Routine Inner(bool fails) {
        Note("inner");
        // Half a second is thirty frames at sixty a second.
        co_await WaitForSeconds(0.5);
        if (fails) throw std::runtime_error("inner failed");
    }

    // Passes through one kind of wait after another. The pointer lives in the coroutine's frame,
    // so its use count tells a test whether that frame has been freed.
    Routine Outer(bool innerFails, std::shared_ptr<int> held = nullptr) {
        co_await Inner(innerFails);
        Note("timed");
        // A condition that already holds costs no frame, so the lines before and after it both
        // carry 30.
        co_await WaitUntil([] { return true; });
        Note("true at once");
        co_await WaitUntil([&] { return isReady; });
        Note(held ? "ready, holding" : "ready");
        co_await WaitForEndOfFrame();
        Note("end");
        co_await WaitForEndOfFrame();
        Note("next end");
    }

    Routine StopSelf() {
        co_await WaitForNextFrame();
        // The test can assign self only once StartCoroutine has returned, which is why a wait
        // comes before its use. A routine that is running can not be freed under itself, so it
        // goes on to its next wait and ends there.
        self.Stop();
        Note("runs on to its next wait");
        co_await WaitForNextFrame();
        Note("and no further");
    }

    Component& owner = Object::Create("owner").Add<Component>();
    RoutineHandle self;
    bool isReady = false;
};

TEST_F(RoutineTest, EachWaitEndsInItsFrame) {
    owner.StartCoroutine(Outer(false));
    // After frame 30 the routine hangs on isReady, which is set after frame 40 and so noticed in
    // 41. The first wait for an end of frame is over within that frame, the second one a frame
    // later.
    RunFrames(40);
    isReady = true;
    RunFrames(5);
    EXPECT_THAT(trace,
                ElementsAre("inner @0", "timed @30", "true at once @30", "ready @41", "end @41", "next end @42"));
}

TEST_F(RoutineTest, OneStartedInAFrameDoesNotTakeItsSecondStepInIt) {
    Probe& starter = AddProbe("starter");
    starter.actAt = "first";
    // Started in the first-frame callback, the routine runs to its wait at once. The routines of
    // that same frame have yet to step and must pass it over, so three frames give two steps, in
    // frames 2 and 3.
    starter.act = [&] { owner.StartCoroutine(NoteAfterEach(WaitForNextFrame(), "step")); };
    RunFrames(3);
    EXPECT_THAT(trace, Contains("step").Times(2));
}

TEST_F(RoutineTest, AnExceptionEndsTheWholeNestAndNoOtherRoutine) {
    owner.StartCoroutine(Outer(true));
    owner.StartCoroutine(Outer(false));
    // Both routines are due in frame 30. The failing one throws through the co_await in Outer and
    // never notes "timed", so that line comes once, from the other.
    RunFrames(31);
    EXPECT_THAT(TakeExceptions(), ElementsAre("inner failed"));
    EXPECT_THAT(trace, Contains("timed @30").Times(1));
}

TEST_F(RoutineTest, StoppingFreesItAtOnceUnlessItIsRunning) {
    const auto held = std::make_shared<int>();
    const RoutineHandle nested = owner.StartCoroutine(Outer(false, held));
    // The routine is waiting inside Inner, so stopping it has to free both levels. The count falls
    // back to 1 without a frame having run, and the second stop does no harm.
    nested.Stop();
    nested.Stop();
    EXPECT_EQ(held.use_count(), 1);

    self = owner.StartCoroutine(StopSelf());
    // Runs past frame 30, where the wait of the stopped routine would have ended.
    RunFrames(40);
    EXPECT_THAT(trace, ElementsAre("inner @0", "runs on to its next wait @1"));
}

// A table's timed work: a clock that ticks each second, a tween that waits out its delay, and a loop that moves for
// half a second and then stands still for one and a half, with a frame callback that adds up what it is given.
struct TimedWork : Component {
    struct Record {
        // These times, like the arrivals, are in seconds since the component was created.
        std::vector<double> ticks;
        std::vector<double> arrivals;
        double deltas = 0;
        float longestMovingStep = 0;
        int movingFrames = 0;
        int frames = 0;
    };

    explicit TimedWork(Record& record) : record(record) {}

    void OnCreate() override {
        // The clock is not set back between two runs, so times have to be measured from here to be
        // comparable.
        begun = Clock::Time();
        StartCoroutine(Ticks());
        // Arrives at 2.25 + 0.5 = 2.75 seconds.
        Tween::Value(*this, late, 1.f, 0.5f)->SetDelay(2.25f).OnComplete([this] { Note(record.arrivals); });
        loop = Tween::Sequence();
        // A round takes 1.5 + 0.5 = 2 seconds, so the loop arrives at 2, 4, 6 and 8. The callback
        // puts the value back to 0 for the next round.
        loop->AppendInterval(1.5f).Append(Tween::Value(*this, swing, 1.f, 0.5f)).AppendCallback([this] {
            Note(record.arrivals);
            swing = 0;
        });
        loop->SetLoops(Tween::kEndless).Play();
    }

    // The sequence repeats without end and its callback captures this component, so it must not go
    // on after it.
    void OnDestroy() override { loop->Kill(); }

    void OnFrame() override {
        record.deltas += Clock::DeltaTime();
        ++record.frames;
        // Both ends are left out, so a value resting at 0 or 1 does not count as moving.
        const bool isMoving = (late > 0 && late < 1) || (swing > 0 && swing < 1);
        record.movingFrames += isMoving;
        // The frame that ends a rest is the first of a motion; those after it come at the frame rate.
        if (std::exchange(wasMoving, isMoving) && isMoving) {
            record.longestMovingStep = std::max(record.longestMovingStep, Clock::DeltaTime());
        }
    }

    Routine Ticks() {
        for (;;) {
            co_await WaitForSeconds(1);
            Note(record.ticks);
        }
    }

    void Note(std::vector<double>& times) const { times.push_back(Clock::Time() - begun); }

    Record& record;
    Tween::SequencePtr loop;
    double begun = 0;
    float late = 0;
    float swing = 0;
    // Renewed in every frame, moving or not, because the exchange stands on the left of the "&&"
    // and is always evaluated.
    bool wasMoving = false;
};

struct RestTest : FrameSandbox {
    static constexpr double kFrame = 1.0 / 60;
    // Ends midway between what is due at 9 and at 10 seconds, so a drift of a frame can not change
    // the number of ticks or arrivals.
    static constexpr double kSeconds = 9.5;

    // As the window's loop steps the stepped clock: a frame every sixtieth of a second, and with rests a frame no
    // sooner than that and no later than the first one that was asked for.
    TimedWork::Record Play(bool rests) {
        TimedWork::Record record;
        Object& object = Object::Create("work");
        object.Add<TimedWork>(record);
        const double end = Clock::Time() + kSeconds;
        // The margin keeps a rounding error from adding one more tiny frame.
        while (Clock::Time() < end - 1e-6) {
            const double step = rests ? std::clamp(Clock::SecondsToWake(), kFrame, end - Clock::Time()) : kFrame;
            // Time moves on before the frame runs, so what falls due at the new time is done in
            // this frame and not in the one after.
            Clock::Advance(step);
            if (rests) Clock::CountRest(step);
            world.RunFrame();
        }
        const TimedWork::Record played = record;  // before the frame that destroys it
        // Destruction waits for the next frame, which is run here so that the old work is gone
        // before another run begins.
        object.Destroy();
        RunFrames();
        return played;
    }
};

TEST_F(RestTest, TheGamesTimeAndItsCallbacksAddUpTheSameWithAndWithoutRests) {
    const TimedWork::Record steady = Play(false);
    const TimedWork::Record resting = Play(true);

    // The sizes are asserted first, as the loops below index both records.
    ASSERT_EQ(steady.ticks.size(), 9);
    ASSERT_EQ(steady.arrivals.size(), 5);  // the late tween's, and four of the loop's
    ASSERT_EQ(resting.ticks.size(), steady.ticks.size());
    ASSERT_EQ(resting.arrivals.size(), steady.arrivals.size());
    for (size_t i = 0; i < steady.ticks.size(); ++i) {
        EXPECT_NEAR(resting.ticks[i], steady.ticks[i], kFrame) << "tick " << i;
    }
    EXPECT_NEAR(resting.ticks[0], 1.0, 1e-6) << "A rest ends when it is due, not on the frame after";
    for (size_t i = 0; i < steady.arrivals.size(); ++i) {
        EXPECT_NEAR(resting.arrivals[i], steady.arrivals[i], kFrame) << "arrival " << i;
    }
    // A frame after a rest is given the whole time that passed, so the deltas of either run add up
    // to the 9.5 seconds.
    EXPECT_NEAR(steady.deltas, kSeconds, 1e-4);
    EXPECT_NEAR(resting.deltas, steady.deltas, 1e-4);

    // What moves, moves at the frame rate; what stands still costs a frame now and then.
    EXPECT_LE(resting.longestMovingStep, kFrame + 1e-6);
    // Four rounds of the loop and the late tween move for half a second each, about 5 * 30 = 150
    // frames, with a leeway of one frame for each motion.
    EXPECT_NEAR(resting.movingFrames, steady.movingFrames, 5);
    // The steady run takes some 9.5 * 60 = 570 frames, so the resting one must do with fewer than
    // 285, the moving ones included.
    EXPECT_LT(resting.frames, steady.frames / 2);
}

}  // namespace
