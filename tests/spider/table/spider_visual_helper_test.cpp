#include "platform/ui/canvas.h"
#include "shell/layout/resolution_preset.h"
#include "spider/table/board_fixture.h"

namespace Solitaire::Spider {
namespace {

using testing::ElementsAre;

// At 540 by 960 the world is 10.8 wide and 19.2 high; with the default row a card is 0.99 wide and 1.5266 high, and
// the first card of a column rests at y 5.7101.
using SpiderLayoutTest = SpiderBoardTest;

constexpr float kCardHeight = 0.99f * 3.67f / 2.38f;

// The steps between the cards of column 0, each as a share of the card height.
std::vector<float> Steps(const SpiderVisualHelper& layout, const CardCollection& column) {
    std::vector<float> steps;
    for (int i = 0; i + 1 < column.Count(); ++i) {
        steps.push_back((layout.PositionOf(column[i]).y - layout.PositionOf(column[i + 1]).y) / kCardHeight);
    }
    return steps;
}

TEST_F(SpiderLayoutTest, AShortColumnKeepsThePlainStepsAndItsCardsLieBackToFront) {
    UseDefaultRow(0.5f, 0.5f, 0.5f, 0.5f);
    SpiderRig rig;
    rig.Arrange({{3, "-KC -QC 9H 8H 7S"}});
    layout->UpdateAllPositionMaps(rig.Game());

    const CardCollection& column = rig.Game().Pile(3);
    const auto steps = Steps(*layout, column);
    for (const auto& [step, expected] :
         {std::pair{steps[0], 0.14f}, {steps[1], 0.14f}, {steps[2], 0.34f}, {steps[3], 0.34f}}) {
        EXPECT_NEAR(step, expected, 1e-4);
    }
    const glm::vec3 first = layout->PositionOf(column[0]);
    EXPECT_NEAR(first.x, -5.4f + 0.495f + 3 * 1.09f, 1e-4);
    EXPECT_NEAR(first.y, 5.7101f, 1e-4);
    EXPECT_EQ(layout->PositionOf(column[4]).z, -5);
    EXPECT_EQ(layout->CardPosInTableau(rig.Game(), 3, 4), layout->PositionOf(column[4]));

    // Ids below 0 are passed over; the others are routed by kind.
    layout->cardPositionMap.clear();
    layout->UpdateAllPositionMaps(rig.Game(), {-1, -20});
    EXPECT_TRUE(layout->cardPositionMap.empty());
    EXPECT_THROW(layout->GetCardZs({column[0]}), std::out_of_range);
}

// 5 face-down cards, 27 face-up ones that make no run, and a run of three on top: the card under the run goes with
// it, so 26 cards are unmovable and 4 move. The column needs 2.8931 more than the board has.
TEST_F(SpiderLayoutTest, ALongColumnIsSqueezedGroupByGroupUntilItEndsAtTheMargin) {
    std::string text = "-KC -KC -KC -KC -KC";
    for (int i = 0; i < 27; ++i) text += " KD";
    text += " 4S 3S 2S";

    struct Case {
        float unreveal, unmovable1, movable, unmovable2;
        float down, unmovable, moving;  // the resulting steps, as shares of the card height
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0.14f, 0.34f, -0.13378f},                // all of it from the run
        {0.5f, 0.3f, 0, 0, 0.07f, 0.28057f, 0.34f},           // face-down cards first, then those under the run
        {0.5f, 0.05f, 0.1f, 0.05f, 0.07f, 0.306f, 0.17472f},  // every group in turn, and the rest from the run
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unmovable1 + c.movable);
        UseDefaultRow(c.unreveal, c.unmovable1, c.movable, c.unmovable2);
        SpiderRig rig;
        rig.Arrange({{0, text}});
        layout->UpdateAllPositionMaps(rig.Game(), {0});

        const CardCollection& column = rig.Game().Pile(0);
        const auto steps = Steps(*layout, column);
        for (int i = 0; i < std::ssize(steps); ++i) {
            const float expected = i < 5 ? c.down : i < 31 ? c.unmovable : c.moving;
            EXPECT_NEAR(steps[i], expected, 1e-4) << "after card " << i;
        }
        // The step below the last card counts, and the column ends at 0.8 above the bottom.
        const float end = layout->PositionOf(column[34]).y - c.moving * kCardHeight - kCardHeight / 2;
        EXPECT_NEAR(end, -9.6f + 0.8f, 1e-3);
    }
}

TEST_F(SpiderLayoutTest, PilesStartWhereTheShapeAndTheSideSay) {
    UseDefaultRow();
    SpiderRig rig;
    rig.Arrange({{10, "-AH -2H"}, {24, kKingToTwo + " AH"}});
    auto& direction = Record<SpiderUserData>().layoutDirection;

    // Portrait: the columns keep their place, and the stock and the finished piles change sides.
    direction = LayoutDirection::Right;
    layout->UpdateLayoutDirection();
    EXPECT_NEAR(layout->tableauStartPos.x, -4.905f, 1e-4);
    EXPECT_NEAR(layout->CardPosInDeal(4).x, 4.105f, 1e-4);
    EXPECT_NEAR(layout->CardPosInDeal(0).x, 4.105f - 4 * 0.1485f, 1e-4);
    EXPECT_NEAR(layout->finishedStartPos.x, -4.105f, 1e-4);
    direction = LayoutDirection::Left;
    layout->UpdateLayoutDirection();
    EXPECT_NEAR(layout->tableauStartPos.x, -4.905f, 1e-4);
    EXPECT_NEAR(layout->CardPosInDeal(0).x, -4.105f, 1e-4);
    EXPECT_NEAR(layout->finishedStartPos.x, 5.4f - 0.8f - 0.495f - 7 * 0.396f, 1e-4);
    EXPECT_NEAR(layout->CardPosInDeal(2).y, 9.6f - 0.7633f - 0.8f, 1e-4);

    // Landscape, with a notch on the left and one at the top: a card is 1.5364 wide and 2.3691 high.
    Resize(1280, 720);
    Screen::Shape shape = Screen::Current();
    shape.safeArea = {{50, 20}, {1280, 690}};
    Screen::Set(shape);
    layout->CalculateLayout();
    const float w = 1.53636f, h = w * 3.67f / 2.38f;
    EXPECT_NEAR(layout->cardSize.x, w, 1e-4);
    EXPECT_NEAR(layout->tableauStartPos.x, -9.6f + w / 2 + 0.8f + 0.5f + w + 0.8f, 1e-4);
    EXPECT_NEAR(layout->tableauStartPos.y, 5.4f - h / 2 - 0.8f, 1e-4);
    const glm::vec3 bottomStock = layout->CardPosInDeal(0);
    EXPECT_NEAR(bottomStock.x, -9.6f + w / 2 + 0.8f + 0.5f, 1e-4);
    EXPECT_NEAR(bottomStock.y, -5.4f + h / 2 + 0.8f + 0.2f, 1e-4);
    EXPECT_EQ(bottomStock.z, 4);

    layout->UpdateAllPositionMaps(rig.Game());
    const CardCollection& finished = rig.Game().Pile(24);
    const glm::vec3 king = layout->PositionOf(finished[0]);
    EXPECT_NEAR(king.y, 5.4f - h / 2 - 0.8f - 4 * 0.4f * h, 1e-4);
    EXPECT_THAT(layout->GetCardZs({finished[0], finished[12]}),
                ElementsAre(std::pair{finished[0], 260.f - 13 * 24}, std::pair{finished[12], 260.f - 13 * 24 - 12}));

    direction = LayoutDirection::Right;
    layout->UpdateLayoutDirection();
    EXPECT_NEAR(layout->tableauStartPos.x, -9.6f + w / 2 - 0.8f + 0.5f, 1e-4);
    EXPECT_NEAR(layout->CardPosInDeal(4).x, 9.6f - w / 2 - 0.8f, 1e-4);
    const TableauBound bound = layout->GetTableauBound(rig.Game(), 1);
    EXPECT_NEAR(bound.maxX - bound.minX, w + 0.1f, 1e-4);
    EXPECT_NEAR(bound.minX, layout->tableauStartPos.x + w + 0.1f - w / 2 - 0.05f, 1e-4);
}

TEST_F(SpiderLayoutTest, ARowIsChosenByTheNearestShapeElseTheFirstIsUsed) {
    SpiderCardLayoutConfig config;
    EXPECT_FALSE(config.GetCardLayoutInfo());
    config._preset = GameCore::UniversalUI::ResolutionPreset::Load();
    config._cardLayoutInfos.resize(2);
    config._cardLayoutInfos[0].resolutionName = "tall";
    config._cardLayoutInfos[1].resolutionName = "portrait";
    EXPECT_EQ(config.GetCardLayoutInfo()->resolutionName, "portrait");
    Resize(1280, 720);
    EXPECT_EQ(config.GetCardLayoutInfo()->resolutionName, "tall");
}

// The shipped rows, on every shape the game is made for: the stock and the finished piles stay clear of the bars and
// inside the view, in a tall window their outer piles stand over the outer columns, and a column of 25 face-up cards
// keeps at least a fifth of each card in sight with its last card above the bottom bar, whichever run it ends in.
TEST_F(SpiderLayoutTest, TheShippedLayoutKeepsLongColumnsReadableOnEveryShape) {
    constexpr float kBottomBar = 64, kTopBar = 36;  // canvas units
    const std::string runOfOne = [] {
        std::string text = "KD";
        for (int i = 1; i < 25; ++i) text += i % 2 ? " KC" : " KD";
        return text;
    }();
    const std::string runOfThirteen = [] {
        std::string text = "KD";
        for (int i = 1; i < 12; ++i) text += " KC";
        return text + " " + kKingToTwo + " AH";
    }();

    for (const glm::ivec2 size :
         {glm::ivec2(360, 780), {540, 960}, {768, 1024}, {1024, 768}, {1280, 720}, {1920, 1080}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        Resize(size.x, size.y);
        for (const auto direction : {LayoutDirection::Left, LayoutDirection::Right}) {
            Record<SpiderUserData>().layoutDirection = direction;
            layout->config = SpiderCardLayoutConfig::Load();
            layout->CalculateLayout();
            const CameraAutoSize& view = *layout->cameraAutoSize;
            const glm::vec2 reference =
                GameCore::UniversalUI::ResolutionPreset::Load()->BestMatchResolution()->designCanvasSize;
            const float worldPerCanvasUnit = UI::CanvasScaler(reference).PixelsPerUnit() * view.Height() / size.y;
            const bool isPortrait = size.x < size.y;
            const float barTop = view.Bottom() + kBottomBar * worldPerCanvasUnit;
            const glm::vec2 card = layout->cardSize;

            SpiderRig rig;
            rig.Arrange({{0, runOfOne}, {9, runOfThirteen}, {20, "KS"}, {27, "KH"}});
            layout->UpdateAllPositionMaps(rig.Game());
            for (const int id : {0, 9}) {
                const CardCollection& column = rig.Game().Pile(id);
                for (const float step : Steps(*layout, column)) EXPECT_GE(step * kCardHeight, 0.2f * card.y);
                EXPECT_GE(layout->PositionOf(column[24]).y - card.y / 2, barTop - 0.02f);
                const glm::vec3 last = layout->PositionOf(column[24]);
                EXPECT_TRUE(last.x - card.x / 2 >= view.Left() && last.x + card.x / 2 <= view.Right());
            }
            const auto finished = [&](int id) { return layout->PositionOf(rig.Game().Pile(id)[0]); };
            for (const glm::vec3 pile :
                 {layout->CardPosInDeal(0), layout->CardPosInDeal(4), finished(20), finished(27)}) {
                EXPECT_TRUE(pile.x - card.x / 2 >= view.Left() && pile.x + card.x / 2 <= view.Right()) << pile.x;
                EXPECT_LE(pile.y + card.y / 2, view.Top() - (isPortrait ? kTopBar * worldPerCanvasUnit : 0)) << pile.y;
                EXPECT_GE(pile.y - card.y / 2, barTop) << pile.y;
            }
            if (isPortrait) {
                const bool isRight = direction == LayoutDirection::Right;
                const glm::vec3 outerStock = layout->CardPosInDeal(isRight ? 4 : 0);
                EXPECT_NEAR(outerStock.x, layout->ColumnX(isRight ? 9 : 0), 1e-4);
                EXPECT_NEAR(finished(isRight ? 20 : 27).x, layout->ColumnX(isRight ? 0 : 9), 1e-4);
            }
        }
    }
}

}  // namespace
}  // namespace Solitaire::Spider
