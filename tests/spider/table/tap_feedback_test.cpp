/*
 * Sends card taps, releases and bare screen taps to a dealt spider board and checks what the
 * player sees in answer: the place of the cards, their lights, the dimming covers and the bottom
 * bar. The fixture deals one fixed board and starts recording the tap signal, which tells an
 * accepted tap from a refused one. Covers and bars are read after some time has run.
 */
#include "feedback_rig.h"

namespace Solitaire::Spider {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;

// Column 0 ends in a run of two hearts that the nines of columns 1 and 3 would take; column 2 holds a broken run.
class TapFeedbackTest : public FeedbackTest {
public:
    TapFeedbackTest() {
        Arrange(AmongKings({{0, "-5C 9H 8H 7H"}, {1, "TS 9S"}, {2, "-3D 6D 4S"}, {3, "9D"}}));
        Trace<TapCardSignal>("tap");
    }

    // The second argument counts cards from the top, so this is 8H 7H and leaves the 9H behind as
    // the card that must stay unlit.
    SubCardCollection Run() const { return rig.Pick(0, 2); }
};

TEST_F(TapFeedbackTest, APickedUpRunRidesInFrontInTheDraggingColourUntilItIsPutDown) {
    Tap(TapTarget::Card, Run());
    for (const int fromTop : {0, 1}) {
        EXPECT_EQ(Top(0, fromTop).Owner().Position().z, -(3 - fromTop) - 100.f);
        EXPECT_THAT(LightOf(Top(0, fromTop)), Optional(Colors().ColorDraggingHighlight));
    }
    EXPECT_EQ(LightOf(Top(0, 2)), std::nullopt);
    EXPECT_EQ(LightOf(Top(1)), std::nullopt);
    EXPECT_THAT(Take(), ElementsAre("tap"));

    // Moved away by hand, so that finding the card in its column again shows the release laid it
    // back.
    Top(0).Owner().SetPosition({3, 3, 3});
    Tap(TapTarget::ReleaseCard, Run());
    EXPECT_EQ(Top(0).Owner().Position(), glm::vec3(0, -1.5f, -3));
    EXPECT_EQ(Top(0, 1).Owner().Position(), glm::vec3(0, -1, -2));
    EXPECT_EQ(LightOf(Top(0)), std::nullopt);
}

TEST_F(TapFeedbackTest, WithTheAssistantOnTheRunAndTheRunsThatWouldTakeItLightUpInTheHintColour) {
    Settings().enableGameAssistant = true;
    Tap(TapTarget::Card, Run());
    // Column 1 answers with its whole run, so the ten lights up along with the nine.
    for (CardRenderer* card : {&Top(0), &Top(0, 1), &Top(1), &Top(1, 1), &Top(3)}) {
        EXPECT_THAT(LightOf(*card), Optional(Colors().ColorHintHighlight));
    }
    EXPECT_EQ(LightOf(Top(0, 2)), std::nullopt);
    EXPECT_EQ(LightOf(Top(4)), std::nullopt);
    EXPECT_EQ(Top(0).Owner().Position().z, -103.f);
    EXPECT_THAT(Take(), ElementsAre("tap"));
}

TEST_F(TapFeedbackTest, ARunThatCannotMoveDimsItsColumnOutsideTheMovableRunOnlyWithTheAssistantOff) {
    const SubCardCollection broken = rig.Pick(2, 2);
    ASSERT_FALSE(broken.isSuccess);

    Settings().enableGameAssistant = true;
    Tap(TapTarget::Card, broken);
    RunSeconds(0.2);
    EXPECT_FALSE(Top(2).IsShowCover());

    Settings().enableGameAssistant = false;
    Tap(TapTarget::Card, broken);
    RunSeconds(0.2);
    // The run from the tapped six ends where the suit breaks.
    EXPECT_FALSE(Top(2, 1).IsShowCover());
    EXPECT_TRUE(Top(2).IsShowCover());
    EXPECT_FALSE(Top(2, 2).IsShowCover());  // face down
    EXPECT_THAT(Take(), IsEmpty());

    // The next tap anywhere clears the dimming and every light.
    Tap(TapTarget::Card, Run());
    TapScreen({0, 0});
    RunSeconds(0.2);
    EXPECT_FALSE(Top(2).IsShowCover());
    EXPECT_EQ(LightOf(Top(0)), std::nullopt);
}

// In a window 960 high the line lies at y -1.6: 960 pixels over 600.
TEST_F(TapFeedbackTest, OnlyATapAtOrBelowTheScreenHeightOver600UnitsUnderTheMiddleTogglesTheBars) {
    ASSERT_EQ(Screen::Size(), glm::vec2(540, 960));
    // Each case inherits the bars from the one before, so the order matters: they start shown,
    // -1.6 hides them and -2.6 brings them back, while -1.59 and 1 lie above the line and change
    // nothing.
    const std::pair<float, bool> cases[] = {{-1.59f, true}, {-1.6f, false}, {-2.6f, true}, {1, true}};
    for (const auto& [y, isShownAfter] : cases) {
        SCOPED_TRACE(y);
        Tap(TapTarget::Card, Run());
        TapScreen({0, y});
        RunSeconds(0.4);
        EXPECT_EQ(ui->IsShowBottomBar(), isShownAfter);
        EXPECT_EQ(LightOf(Top(0)), std::nullopt);
    }
}

}  // namespace
}  // namespace Solitaire::Spider
