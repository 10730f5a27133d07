/*
 * Plays the looping card hint on a small table and checks its ghosts midway, after their glide and
 * once the hint is stopped. PlayHint starts the animation, while the sequence and the ghosts live
 * in the shared data, where the tests look them up.
 */
#include "feedback_rig.h"
#include "table/move_hint.h"

namespace Solitaire::Spider {
namespace {

class HintFeedbackTest : public FeedbackTest {
public:
    HintFeedbackTest() { Arrange(AmongKings({{0, "9H 8H 7H"}, {1, "TS"}, {2, "8S"}})); }

    void PlayHint(int pileId, int count, glm::vec3 target) {
        hint.Play(shared->Cards(), rig.Pick(pileId, count).collection, target, 1, *shared->themeManager,
                  Colors().ColorHintHighlight);
    }

    int ShownGhosts() const {
        return static_cast<int>(std::ranges::count_if(shared->hintCardRenderers,
                                                      [](const auto& ghost) { return ghost->Owner().IsActive(); }));
    }

    // Must stay above hint: members are initialised in declaration order, and hint is built with
    // this root.
    Object& ghostRoot = Table::MoveHint::CreateGhostRoot();
    Table::MoveHint hint{ghostRoot, shared->hintCardsSequence, shared->hintCardRenderers, shared->cardRendererTemplate};
};

TEST_F(HintFeedbackTest, ANewHintReplacesTheLoopingOneAndReusesItsGhosts) {
    PlayHint(0, 3, {1, 0, 0});
    const Tween::SequencePtr first = shared->hintCardsSequence;
    EXPECT_EQ(ShownGhosts(), 3);
    // The third card of column 0 rests at (0, -1, -2), and its ghost keeps that offset under the
    // root.
    EXPECT_EQ(shared->hintCardRenderers[2]->Owner().localPosition, glm::vec3(0, -1, -2));
    RunSeconds(2.75);  // past one whole loop and into the glide of the next
    EXPECT_GT(ghostRoot.Position().x, 0);
    EXPECT_LT(ghostRoot.Position().x, 1);
    EXPECT_EQ(ghostRoot.Position().z, -100);

    PlayHint(2, 1, {1, -1, 0});
    // The copy in first is needed here, since the shared pointer now holds the new hint's
    // sequence.
    EXPECT_FALSE(first->IsActive());
    EXPECT_EQ(shared->hintCardRenderers.size(), 3u);
    EXPECT_EQ(ShownGhosts(), 1);
    RunSeconds(1.1);
    // The root moves by the target minus the card's resting place: (1, -1) - (2, 0) = (-1, -1).
    EXPECT_EQ(ghostRoot.Position(), glm::vec3(-1, -1, -100));  // from column 2 to column 1, a step up
}

TEST_F(HintFeedbackTest, AnyRequestStopsBothHintLoopsFirst) {
    PlayHint(0, 3, {1, 0, 0});
    const Tween::SequencePtr cards = shared->hintCardsSequence;
    const Tween::SequencePtr deal = shared->hintDealSequence = Tween::Sequence();
    deal->AppendInterval(1).SetLoops(Tween::kEndless);
    deal->Play();
    // Switched on by hand, so that finding it off below shows that the request did it.
    shared->sprHintDealHighlight->Owner().SetActive(true);
    RunFrames();

    rig.Send<UndoAction>();
    EXPECT_FALSE(cards->IsActive());
    EXPECT_FALSE(deal->IsActive());
    EXPECT_EQ(shared->hintCardsSequence, nullptr);
    EXPECT_EQ(shared->hintDealSequence, nullptr);
    EXPECT_EQ(ShownGhosts(), 0);
    EXPECT_FALSE(shared->sprHintDealHighlight->Owner().IsActive());
}

}  // namespace
}  // namespace Solitaire::Spider
