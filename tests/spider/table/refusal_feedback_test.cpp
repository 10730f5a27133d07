/*
 * Checks how the table answers a refused deal, a refused drop and a refused tap. Each test reports
 * the event, looks at what must happen at once, then runs time and expects the cards back at their
 * exact places. Signals are read from the trace, movement from the positions of the cards.
 */
#include "feedback_rig.h"

namespace Solitaire::Spider {
namespace {

using testing::ElementsAre;

class RefusalFeedbackTest : public FeedbackTest {
public:
    RefusalFeedbackTest() {
        // Columns 0 and 3 are the empty ones that the refused deal names, column 1 holds the run
        // that is dropped or tapped, and 10 is a stock pile.
        Arrange(AmongKings({{0, ""}, {3, ""}, {1, "9H 8H"}, {10, kStockRow}}));
        Trace<DealCardFailedSignal>("deal failed");
        Trace<CardFlySignal>("fly");
        Trace<DropCardSignal>("drop");
    }

    // The pulses, which lie at the root of the scene.
    std::vector<Object*> Pulses() const {
        std::vector<Object*> pulses;
        for (const auto& root : world.Roots()) {
            // The deal hint's own highlight is left out by identity, as its name alone could let
            // it be counted as a pulse.
            if (root->name == "Highlight" && root.get() != &shared->sprHintDealHighlight->Owner()) {
                pulses.push_back(root.get());
            }
        }
        return pulses;
    }
};

TEST_F(RefusalFeedbackTest, ARefusedDealShakesTheStockAndPulsesThreeTimesOnEachEmptyColumn) {
    Object& stockCard = Top(10).Owner();
    Report(DealCardFailedEvent(0, {0, 3}));
    EXPECT_THAT(Take(), ElementsAre("deal failed"));
    // Two empty columns with three pulses each make six, all created at once and still hidden.
    ASSERT_EQ(Pulses().size(), 6u);
    for (Object* pulse : Pulses()) {
        EXPECT_FALSE(pulse->IsActive());
        EXPECT_EQ(pulse->localScale, stockCard.localScale);
    }

    const glm::vec3 home = stockCard.Position();
    // The largest offset over several frames is kept, since a shaking card may pass close to its
    // home in any single one.
    float farthest = 0;
    for (int frame = 0; frame < 6; ++frame) {
        RunFrames();
        farthest = std::max(farthest, std::abs(stockCard.Position().x - home.x));
    }
    EXPECT_GT(farthest, 0.05f);

    // Each pulse shows when it starts to swell and goes once it has faded.
    const auto shown = [&] { return std::ranges::count_if(Pulses(), [](Object* pulse) { return pulse->IsActive(); }); };
    // The columns pulse together, so the counts change in pairs: 2 shown, then 4, then the first
    // pair is gone while 4 others show, and at last none are left.
    EXPECT_EQ(shown(), 2);
    RunSeconds(0.25);
    EXPECT_EQ(shown(), 4);
    RunSeconds(0.2);
    EXPECT_EQ(Pulses().size(), 4u);
    EXPECT_EQ(shown(), 4);
    RunSeconds(0.6);
    EXPECT_EQ(Pulses().size(), 0u);
    EXPECT_EQ(stockCard.Position(), home);
}

TEST_F(RefusalFeedbackTest, ARefusedDropFliesHomeInFrontAndLandsWithOneDrop) {
    shared->selectingCardCollection = rig.Pick(1, 2);
    for (const int fromTop : {0, 1}) {
        Top(1, fromTop).Owner().SetPosition({5, 5, -100});
        Top(1, fromTop).ShowHighLight(true, Colors().ColorDraggingHighlight);
    }
    Report(DragCardsFailEvent());
    EXPECT_THAT(Take(), ElementsAre("fly"));
    EXPECT_EQ(LightOf(Top(1)), std::nullopt);
    RunSeconds(0.1);
    // A smaller z is nearer to the viewer, so the card flies in front of where it was held.
    EXPECT_LT(Top(1).Owner().Position().z, -100);

    RunSeconds(0.3);
    EXPECT_THAT(Take(), ElementsAre("drop"));
    EXPECT_EQ(Top(1).Owner().Position(), glm::vec3(1, -0.5f, -1));
    EXPECT_EQ(Top(1, 1).Owner().Position(), glm::vec3(1, 0, 0));
}

TEST_F(RefusalFeedbackTest, ARefusedTapShakesTheRunInTheUndoLineWhileItsColumnIsLocked) {
    Trace<TapCardFailedSignal>("tap failed");
    // Moved away first, to show that the refusal puts the card back in its place before it shakes.
    Top(1).Owner().SetPosition({5, 5, 5});
    Report(TapCardFailedEvent(rig.Pick(1, 2)));
    EXPECT_THAT(Take(), ElementsAre("tap failed"));
    EXPECT_EQ(Top(1).Owner().Position(), glm::vec3(1, -0.5f, -1));
    EXPECT_TRUE(shared->tableauLock.IsLock(1));
    EXPECT_TRUE(shared->animController.IsPlaying());
    // The shake runs in the queue but does not count as play, so code that asks this question is
    // not held up by it.
    EXPECT_FALSE(shared->animController.IsPlayingAndNotUndoing());

    RunSeconds(0.4);
    EXPECT_FALSE(shared->tableauLock.IsLock(1));
    EXPECT_EQ(Top(1).Owner().Position(), glm::vec3(1, -0.5f, -1));
}

}  // namespace
}  // namespace Solitaire::Spider
