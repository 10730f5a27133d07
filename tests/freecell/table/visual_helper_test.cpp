/*
 * Checks the world positions that FreeCellVisualHelper works out for cards, free cells,
 * foundations and their bounds. The fixture sets a screen shape, builds a camera with the helper
 * on it and calls CalculateLayout, which a later change of shape needs again. CardPosInTableau,
 * FreeCellPos and FinishedPos give slots of the current layout, while PositionOf reads a map that
 * the position map updates fill. In the games built here, pile ids from 0 are columns, from 10
 * free cells and from 20 foundations.
 */
#include "freecell/rules/freecell_utils.h"
#include "freecell/table/freecell_visual_helper.h"
#include "freecell/table/layout_rig.h"
#include "support/sandbox.h"

namespace Solitaire::FreeCell {
namespace {

using testing::Pair;
using testing::UnorderedElementsAre;

// Round numbers: in a 540 by 960 window a card is 1 by 1.5, and its full step down a column 0.45.
FreeCellCardLayoutConfig::CardLayoutInfo RoundRow() {
    return {.resolutionName = "any",
            .cardPaddingX = 0.2f,
            .cardPaddingY_InPercent = 0.3f,
            .tableauPaddingX = 0.7f,
            .tableauPaddingY = 0.5f,
            .baseOffsetX = 0.3f,
            .baseOffsetY = 1,
            .basePadding = 0.1f,
            .dealOffsetY = 0.7f,
            .floorOffsetY = 11.7f,  // a floor at y 2.1, which a column of six cards just reaches
            .maxSqueezeUnmovable1 = 0.1f,
            .maxSqueezeMovable = 0.2f,
            .maxSqueezeUnmovable2 = 0.25f};
}

class VisualHelperTest : public Testing::FrameSandbox {
public:
    VisualHelperTest() {
        auto layout = std::make_shared<FreeCellCardLayoutConfig>();
        layout->originalCardSize = {2, 3};
        layout->_cardLayoutInfos = {RoundRow()};
        config = layout;
        Show({540, 960, {{0, 0}, {540, 960}}, Screen::DeviceOrientation::Portrait});
        world.Build([&] {
            Object& camera = Object::Create("Camera");
            auto& view = camera.Add<CameraAutoSize>(camera.Add<Platform::Camera>());
            // The helper learns the direction through this callback, so a test changes the member
            // and then calls CalculateLayout or UpdateLayoutDirection.
            helper = &camera.Add<FreeCellVisualHelper>(view, config, [this] { return direction; });
        });
        helper->CalculateLayout();
    }

    // The camera follows at once.
    static void Show(const Screen::Shape& shape) {
        Screen::Set(shape);
        // A square window counts as portrait. Shape and orientation are both in place before the
        // listeners are told.
        DeviceScreen::Orientation = shape.width > shape.height ? Orientation::Landscape : Orientation::Portrait;
        DeviceScreen::OnChanged(DeviceScreen::Orientation);
    }

    std::shared_ptr<FreeCellCardLayoutConfig> config;
    LayoutDirection direction = LayoutDirection::Left;
    Handle<FreeCellVisualHelper> helper;
};

TEST_F(VisualHelperTest, InPortraitTheColumnsFillTheWidthUnderOneRowOfBothGroups) {
    // Eight cards of width 1, seven gaps of 0.2 and 0.7 at both sides take 8 + 1.4 + 1.4 = 10.8
    // units, the whole width of the view.
    EXPECT_FLOAT_EQ(helper->cardScale, 0.5f);
    EXPECT_FLOAT_EQ(helper->cardSize.y, 1.5f);
    EXPECT_FLOAT_EQ(helper->cardPaddingY, 0.45f);
    const auto game = GameOf({});
    // Half the view is 5.4 by 9.6. The top row sits at 9.6 - 1 - 0.75 = 7.85, and the columns
    // start one card and 0.5 lower, at 5.85. A further card goes down 0.45 and one unit in z, so
    // row 2 is at 4.95 and -3.
    ExpectNear(helper->CardPosInTableau(*game, 0, 0), {-4.2f, 5.85f, -1});
    ExpectNear(helper->CardPosInTableau(*game, 7, 2), {4.2f, 4.95f, -3});  // its right edge 0.7 from the side
    ExpectNear(helper->FreeCellPos(0, -1), {-4.6f, 7.85f, -1});
    ExpectNear(helper->FreeCellPos(3, -1), {-1.3f, 7.85f, -1});
    ExpectNear(helper->FinishedPos(0, -1), {1.3f, 7.85f, -1});  // the fourth ends 0.3 from the right edge
    ExpectNear(helper->FinishedPos(3, -1), {4.6f, 7.85f, -1});
    ExpectNear({helper->dealStartPos, 0}, {0, -8.15f, 0});

    const TableauBound column = helper->GetTableauBound(*game, 7);
    EXPECT_EQ(column.tableauId, 7);
    // The bound reaches half a gap past the card on both sides, 0.6 from the centre at 4.2, and it
    // has no lower end.
    EXPECT_FLOAT_EQ(column.minX, 3.6f);
    EXPECT_FLOAT_EQ(column.maxX, 4.8f);
    EXPECT_FLOAT_EQ(column.maxY, 6.6f);
    EXPECT_EQ(column.minY, std::numeric_limits<float>::lowest());
    const TableauBound cell = helper->GetFinishedBound(*game, 2);
    EXPECT_EQ(cell.tableauId, 2);
    EXPECT_FLOAT_EQ(cell.minX, 2.9f);
    EXPECT_FLOAT_EQ(cell.minY, 7.1f);
    EXPECT_FLOAT_EQ(cell.maxY, 8.6f);
}

TEST_F(VisualHelperTest, InLandscapeTheGroupsAreSideColumnsAndALeftNotchNarrowsEveryCard) {
    Show({1280, 720, {{80, 0}, {1280, 720}}, Screen::DeviceOrientation::LandscapeLeft});
    helper->CalculateLayout();
    EXPECT_FLOAT_EQ(helper->safeAreaLeft, 80);
    // From -8.5, right of the notch, to 9.3 there are 17.8 units: ten cards of 1.5, seven gaps of
    // 0.2 and two of 0.7 beside the side columns.
    EXPECT_FLOAT_EQ(helper->cardSize.x, 1.5f);
    const auto game = GameOf({});
    ExpectNear(helper->FreeCellPos(0, -1), {-7.75f, 3.275f, -1});
    ExpectNear(helper->FreeCellPos(3, -1), {-7.75f, -3.775f, -1});
    ExpectNear(helper->FinishedPos(1, -1), {8.55f, 0.925f, -1});
    ExpectNear(helper->CardPosInTableau(*game, 0, 0), {-5.55f, 3.275f, -1});
    ExpectNear(helper->CardPosInTableau(*game, 7, 0), {6.35f, 3.275f, -1});  // 0.7 short of the right side column
    ExpectNear({helper->dealStartPos, 0}, {0, -3.575f, 0});
}

TEST_F(VisualHelperTest, TheLayoutDirectionSwapsTheGroupsAndLeavesThePositionMapAlone) {
    const auto game = GameOf({{10, "AH"}, {23, "AS"}});
    for (const bool isPortrait : {true, false}) {
        SCOPED_TRACE(isPortrait ? "portrait" : "landscape");
        if (!isPortrait) Show({1280, 720, {{0, 0}, {1280, 720}}, Screen::DeviceOrientation::LandscapeLeft});
        direction = LayoutDirection::Left;
        helper->CalculateLayout();
        helper->UpdateAllPositionMaps(*game);
        const glm::vec3 cellsAtLeft[] = {helper->FreeCellPos(0, -1), helper->FreeCellPos(3, -1)};
        const glm::vec3 foundationsAtRight[] = {helper->FinishedPos(0, -1), helper->FinishedPos(3, -1)};
        const glm::vec3 placed = helper->PositionOf(0);

        direction = LayoutDirection::Right;
        helper->UpdateLayoutDirection();
        ExpectNear(helper->FinishedPos(0, -1), cellsAtLeft[0]);
        ExpectNear(helper->FinishedPos(3, -1), cellsAtLeft[1]);
        ExpectNear(helper->FreeCellPos(0, -1), foundationsAtRight[0]);
        ExpectNear(helper->FreeCellPos(3, -1), foundationsAtRight[1]);
        EXPECT_EQ(helper->PositionOf(0), placed);
        // The -1 names no pile and is passed over. Only pile 10 is refreshed, so card 0 moves to
        // the swapped cell while card 1 keeps its place from the earlier direction.
        helper->UpdateAllPositionMaps(*game, {-1, 10});
        ExpectNear(helper->PositionOf(0), helper->FreeCellPos(0, -1));
        EXPECT_EQ(helper->PositionOf(1), foundationsAtRight[1]) << "foundation 23 was not asked for";
    }
}

// Squeezing takes up to a tenth of the step from the fixed cards, then a fifth from the run, then
// up to a quarter more from the fixed cards. The third case has to save 0.6: 4 x 0.045 = 0.18,
// then 4 x 0.09 = 0.36, then the last 0.06 from the fixed cards again. Their step ends at 0.45 -
// 0.06 = 0.39, the run's at 0.36.
TEST_F(VisualHelperTest, ALongColumnGivesUpSpacingUnderItsRunFirstAndTheRunTakesWhatRemains) {
    struct Case {
        const char* column;
        float fixedStep, runStep;
    };
    // The full step is 0.45; the floor costs a column of n cards 0.45 n - 3 once it is longer than six.
    const Case cases[] = {
        {"KS 2H 9C 8H 7S 6D", 0.45f, 0.45f},                   // reaches the floor exactly
        {"KS 2H 9C 4D 8H 7S 6D", 0.4125f, 0.45f},              // 0.15: under the run, within its first share
        {"KS 2H 9C 4D 8H 7S 6D 5C", 0.39f, 0.36f},             // 0.6: the run's share comes before the second
        {"KS 2H 9C 4D 7S 3C 8H 7S 6D 5C", 0.2925f, 0.31125f},  // 1.5: all shares, then the run takes 0.195 more
        {"KH QS JD TC 9H 8S 7D 6C 5H 4S", 0.45f, 0.3f},        // 1.5, and no card under the run
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.column);
        const auto game = GameOf({{3, each.column}});
        helper->UpdateTableauPositionMap(*game, {3});
        const CardCollection& column = game->tableauPiles[3];
        // The run is the tail of the column, and the cards before it are fixed. The step after a
        // card depends on which of the two it belongs to; z moves by a whole unit whatever the
        // squeeze.
        const int fixed = column.Count() - FreeCellUtils::GetRunsCount(column);
        glm::vec3 expected = helper->CardPosInTableau(*game, 3, 0);
        for (int i = 0; i < column.Count(); ++i) {
            ExpectNear(helper->PositionOf(column[i]), expected);
            expected -= glm::vec3(0, i < fixed ? each.fixedStep : each.runStep, 1);
        }
        const glm::vec3 last = helper->PositionOf(column[column.Count() - 1]);
        // The hint lies a full step below the last card even in a squeezed column; an empty column
        // gives its first slot.
        ExpectNear(helper->GetHintPos(*game, 3), last - glm::vec3(0, 0.45f, 1));
    }
    ExpectNear(helper->GetHintPos(*GameOf({}), 3), helper->CardPosInTableau(*GameOf({}), 3, 0));
}

TEST_F(VisualHelperTest, CellsHoldTheirCardInFrontAndFoundationsStackUpwards) {
    const auto game = GameOf({{11, "7D"}, {22, "AC 2C 3C"}});
    helper->UpdateAllPositionMaps(*game);
    ExpectNear(helper->PositionOf(0), helper->FreeCellPos(1, -1));
    for (const int card : {1, 2, 3}) ExpectNear(helper->PositionOf(card), helper->FinishedPos(2, -card));
    EXPECT_THAT(helper->GetCardZs({0, 3}), UnorderedElementsAre(Pair(0, -1), Pair(3, -3)));
}

TEST_F(VisualHelperTest, WhatDoesNotExistIsRefused) {
    const auto game = GameOf({{0, "AH"}});
    EXPECT_THROW(helper->FreeCellPos(4, 0), std::out_of_range);
    EXPECT_THROW(helper->GetFinishedBound(*game, -1), std::out_of_range);
    EXPECT_THROW(helper->CardPosInTableau(*game, 8, 0), std::out_of_range);
    EXPECT_THROW(helper->UpdateAllPositionMaps(*game, {8}), std::out_of_range);
    // No map update has succeeded yet, so card 0 has no stored position.
    EXPECT_THROW(helper->GetCardZs({0}), std::out_of_range);

    // The helper reads this same config object, so emptying the list leaves it no layout to
    // choose.
    config->_cardLayoutInfos.clear();
    EXPECT_THROW(helper->CalculateLayout(), std::logic_error);
}

}  // namespace
}  // namespace Solitaire::FreeCell
