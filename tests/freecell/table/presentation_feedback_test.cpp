#include "freecell/table/presentation_rig.h"
#include "platform/scene/screen.h"

namespace Solitaire::FreeCell {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

using PresentationFeedbackTest = PresentationTest;

TEST_F(PresentationFeedbackTest, AHintGlidesToAFreeCellAFoundationOrBelowTheLastCardOfAColumn) {
    rig.Arrange({{0, "KD 8S 7H 6C"}, {1, "9D"}, {2, ""}, {3, "QC 2H"}, {20, "AH"}});
    Trace<HintSignal>("hint");
    struct Case {
        const char* name;
        int pileId, count, to;
        glm::vec3 target;
    };
    const Case cases[] = {
        {"free cell", 0, 1, 11, layout->FreeCellPos(1, 0)},
        {"foundation", 3, 1, 20, layout->FinishedPos(0, 0)},
        {"empty column", 0, 1, 2, {layout->ColumnX(2), layout->tableauStartPos.y, 0}},
        {"column", 0, 3, 1, layout->GetHintPos(rig.Game(), 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SubCardCollection run = rig.Pick(c.pileId, c.count);
        Report(HintCardsEvent(run, c.to, 0));
        EXPECT_THAT(Take(), ElementsAre("hint"));
        EXPECT_THAT(TakeLog(Log::Level::Info), Contains(fmt::format("Start Hint: {} --> {}", run.cardId, c.to)));

        // Half a second at rest, half a second gliding: the run's first copy then stands where the run would go.
        RunSeconds(1.1);
        const glm::vec3 first = shared->hintCardRenderers[0]->Owner().Position();
        EXPECT_NEAR(glm::distance(glm::vec2(first), glm::vec2(c.target)), 0, 1e-4);
        int shown = 0;
        for (const auto& ghost : shared->hintCardRenderers) shown += ghost->Owner().IsActive();
        EXPECT_EQ(shown, c.count);
    }
}

// Column 0 holds a run of six on a five; every other column one card, unless the case empties the last one.
TEST_F(PresentationFeedbackTest, TheAssistantDimsWhatLiesOutsideTheMovableRunAndWhatTheFreeSpaceCannotCarry) {
    struct Case {
        int fullFreeCells;
        bool isLastColumnEmpty;
        int movable;  // of the run's six
    };
    const Case cases[] = {{4, false, 1}, {3, false, 2}, {0, false, 5}, {4, true, 2}, {0, true, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} full free cells, last column {}", c.fullFreeCells,
                                 c.isLastColumnEmpty ? "empty" : "taken"));
        std::map<int, std::string> piles{
            {0, "5S KD QS JH TC 9H 8S"},         {1, "2C"}, {2, "3C"}, {3, "4C"}, {4, "5C"}, {5, "6C"}, {6, "7C"},
            {7, c.isLastColumnEmpty ? "" : "9C"}};
        for (int i = 0; i < c.fullFreeCells; ++i) piles[10 + i] = "AD";
        rig.Arrange(piles);
        RunSeconds(0.2);  // an undimmed card fades back in

        for (int fromTop = 0; fromTop < 7; ++fromTop) {
            EXPECT_EQ(Top(0, fromTop).IsShowCover(), fromTop >= c.movable) << fromTop;
        }
        for (int column = 1; column < (c.isLastColumnEmpty ? 7 : 8); ++column) EXPECT_FALSE(Top(column).IsShowCover());
    }

    // Switched off, it dims nothing, and the tap on the table that answers the switch clears what it had dimmed.
    Settings().enableGameAssistant = false;
    Report(TapEvent(TapTarget::Screen, glm::vec2(0, 0)));
    Report(GameAssistantEvent());
    RunSeconds(0.2);
    for (int fromTop = 0; fromTop < 7; ++fromTop) EXPECT_FALSE(Top(0, fromTop).IsShowCover()) << fromTop;
}

// In a window 960 high the line lies at y -1.6: 960 pixels over 600. The controller's own taps on the table, after a
// turn of the screen or with the assistant switched off, lie at y 1 and 0.
TEST_F(PresentationFeedbackTest, OnlyATapAtOrBelowTheScreenHeightOver600UnitsUnderTheMiddleTogglesTheBars) {
    rig.Arrange({{0, "9H 8S"}});
    ASSERT_EQ(Screen::Size(), glm::vec2(540, 960));
    const std::pair<float, bool> cases[] = {{-1.59f, true}, {-1.6f, false}, {-2.6f, true}, {0, true}, {1, true}};
    for (const auto& [y, isShownAfter] : cases) {
        SCOPED_TRACE(y);
        Report(TapEvent(TapTarget::Card, rig.Pick(0, 2)));
        EXPECT_TRUE(Top(0).IsShowHighLight());
        Report(TapEvent(TapTarget::Screen, glm::vec2(0, y)));
        RunSeconds(0.4);
        EXPECT_EQ(ui->IsShowBottomBar(), isShownAfter);
        EXPECT_FALSE(Top(0).IsShowHighLight());
    }
}

}  // namespace
}  // namespace Solitaire::FreeCell
