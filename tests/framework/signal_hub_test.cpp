/*
 * Checks the order in which signals reach their subscribers and what happens when a subscriber
 * fires, binds, unbinds or throws in the middle of a delivery. Immediate subscribers are called
 * inside Fire. The others wait for the frame, where single subscribers are served before batch
 * ones. Each test binds, fires, and then compares the trace that Deliver returns and empties, so a
 * second Deliver shows whether anything was left over or repeated.
 */
#include "framework/signal_hub.h"

#include "support/sandbox.h"

namespace {

using namespace testing;
using namespace Testing;
using namespace GameCore;

struct Ping : ISignal {
    std::string text;
};
struct Pong : ISignal {};
struct Pang : ISignal {};

struct SignalHubTest : FrameSandbox, Platform::Trackable {
    Subscriber<Ping> One(std::string name) {
        return [=, this](const Ping& ping) { trace.push_back(name + ping.text); };
    }

    BatchSubscriber<Ping> Batch(std::string name) {
        // Joins the whole span into one entry, so signals 1, 2 and 3 in one call read "batch123",
        // and a split delivery would show as several entries.
        return [=, this](std::span<const Ping> pings) {
            trace.push_back(name);
            for (const Ping& ping : pings) trace.back() += ping.text;
        };
    }

    void OnPing(const Ping& ping) { trace.push_back("method" + ping.text); }

    void OnPingOnce(const Ping& ping) {
        trace.push_back("once" + ping.text);
        // Takes itself off while it is being called, by the same object and method that it was
        // bound with.
        SignalHub::Unbind<Ping>({this, &SignalHubTest::OnPingOnce});
    }

    static void Fire(std::initializer_list<const char*> texts) {
        for (const char* text : texts) SignalHub::Fire(Ping{.text = text});
    }

    Lines Deliver() {
        RunFrames();
        return std::exchange(trace, {});
    }
};

TEST_F(SignalHubTest, ImmediateSubscribersComeInsideFireAndTheOthersLateInTheFrame) {
    SignalHub::Bind<Ping>(Batch("batch"), false);
    SignalHub::Bind<Ping>(One("A"), false);
    SignalHub::Bind<Ping>(One("B"), false);
    SignalHub::Bind<Ping>(Batch("nowBatch"), true);
    SignalHub::Bind<Ping>(One("now"), true);

    Fire({"1", "2", "3"});
    // Both kinds are called for one signal before the next is fired, singles first although the
    // batch was bound earlier.
    EXPECT_THAT(std::exchange(trace, {}), ElementsAre("now1", "nowBatch1", "now2", "nowBatch2", "now3", "nowBatch3"));
    // A receives its three signals before B receives any, and the batch comes last although it was
    // bound first.
    EXPECT_THAT(Deliver(), ElementsAre("A1", "A2", "A3", "B1", "B2", "B3", "batch123"));
    EXPECT_THAT(Deliver(), IsEmpty());
}

TEST_F(SignalHubTest, ASignalFiredDuringDeliveryMakesThisFrameOnlyOnALaterBus) {
    SignalHub::Bind<Pong>([&](const Pong&) { trace.push_back("earlier bus"); });
    SignalHub::Bind<Ping>([&](const Ping&) {
        // Binding Pang here creates its bus after that of Ping, so this frame's delivery still
        // gets to it. The bus of Pong was bound first and has had its turn, so its signal waits a
        // frame.
        SignalHub::Bind<Pang>([&](const Pang&) { trace.push_back("new bus"); });
        SignalHub::Fire<Pong>();
        SignalHub::Fire<Pang>();
    });
    Fire({"1"});
    EXPECT_THAT(Deliver(), ElementsAre("new bus"));
    EXPECT_THAT(Deliver(), ElementsAre("earlier bus"));
}

TEST_F(SignalHubTest, FiringAndBindingOnTheBusBeingDelivered) {
    SignalHub::Bind<Ping>(One("before"));
    SignalHub::Bind<Ping>([&](const Ping& ping) {
        // Without this the later signal "4" would set off the firing and binding again.
        if (ping.text != "1") return;
        Fire({"2", "3"});
        SignalHub::Bind<Ping>(One("newcomer"));
        SignalHub::Bind<Ping>(Batch("newBatch"));
        trace.push_back("firer" + ping.text);
    });
    SignalHub::Bind<Ping>(One("after"));

    Fire({"1"});
    // "before" had its turn when 2 and 3 were fired and does not get them later either. "after"
    // gets all three. The newcomer misses this round, while the new batch is in time for it, as
    // batches come after the singles.
    EXPECT_THAT(Deliver(), ElementsAre("before1", "firer1", "after1", "after2", "after3", "newBatch123"));
    Fire({"4"});
    EXPECT_THAT(Deliver(), ElementsAre("before4", "after4", "newcomer4", "newBatch4"));
}

TEST_F(SignalHubTest, ABatchStaysReadableWhileItsSubscriberMakesTheQueueGrow) {
    SignalHub::Bind<Ping>([&](std::span<const Ping> pings) {
        // Seven signals join the two in the queue while the span over those two is in use. It must
        // still read "ab" afterwards, and the next batch sees all nine.
        Fire({"c", "d", "e", "f", "g", "h", "i"});
        Batch("grower")(pings);
    });
    SignalHub::Bind<Ping>(Batch("next"));
    Fire({"a", "b"});
    EXPECT_THAT(Deliver(), ElementsAre("growerab", "nextabcdefghi"));
    EXPECT_THAT(Deliver(), IsEmpty());
}

TEST_F(SignalHubTest, UnbindTakesOneEntryFromEachTimingAndWorksInMidDelivery) {
    for (const bool immediately : {false, false, true})
        SignalHub::Bind<Ping>({this, &SignalHubTest::OnPing}, immediately);
    // Two deferred entries and one immediate entry were bound. One of each goes, which leaves a
    // single deferred one, so "method" appears once per signal.
    SignalHub::Unbind<Ping>({this, &SignalHubTest::OnPing});
    SignalHub::Bind<Ping>({this, &SignalHubTest::OnPingOnce});
    SignalHub::Bind<Ping>(One("last"));

    Fire({"1", "2"});
    // "once" is gone before the second signal, and "last", bound behind it, still gets both.
    EXPECT_THAT(Deliver(), ElementsAre("method1", "method2", "once1", "last1", "last2"));
}

TEST_F(SignalHubTest, ADeferredExceptionIsLoggedAndNothingIsLostOrRepeated) {
    SignalHub::Bind<Ping>([](const Ping& ping) { throw std::runtime_error(ping.text); });
    SignalHub::Bind<Ping>([](std::span<const Ping>) { throw std::runtime_error("batch"); });
    SignalHub::Bind<Ping>(One("A"));
    SignalHub::Bind<Pong>([&](const Pong&) { trace.push_back("pong"); });

    Fire({"1", "2"});
    SignalHub::Fire<Pong>();
    EXPECT_THAT(Deliver(), ElementsAre("A1", "A2", "pong"));
    EXPECT_THAT(Deliver(), IsEmpty());
    // The single subscriber throws for each of the two signals and the batch throws once. A and
    // the bus of Pong are served regardless, and the empty second delivery shows that the failed
    // signals are not retried.
    EXPECT_THAT(TakeExceptions(), ElementsAre("1", "2", "batch"));
}

TEST_F(SignalHubTest, AnImmediateExceptionReachesTheFirerWithTheSignalQueued) {
    SignalHub::Bind<Ping>([](const Ping&) { throw std::runtime_error("now"); }, true);
    SignalHub::Bind<Ping>(One("skipped"), true);
    SignalHub::Bind<Ping>(One("late"));
    // The exception comes out of Fire and cuts off the immediate subscriber behind it, yet the
    // deferred one still gets the signal in the frame.
    EXPECT_THAT([] { Fire({"1"}); }, ThrowsText("now"));
    EXPECT_THAT(Deliver(), ElementsAre("late1"));
}

}  // namespace
