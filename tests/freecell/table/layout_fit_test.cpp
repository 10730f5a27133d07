/*
 * Lays one hand-written game out on every screen shape in kShapes, with the piles on the left and
 * then on the right, and checks in pixels that the piles stay on the screen, apart from each other
 * and off the bars. The fixture's constructor builds the game, the helper and the card renderers;
 * after that, LayOut must run before Piles or Bounds is read, since both ask the helper for
 * places. Touch areas are compared in world units, because only their relation to each other
 * matters. A second test compares the layout config with its preset and needs no laid out table.
 */
#include <fmt/core.h>

#include "cardgame/board/board_builders.h"
#include "cardgame/themes/theme_manager.h"
#include "freecell/table/layout_rig.h"
#include "support/table_harness.h"
#include "table/hud.h"

namespace Solitaire::FreeCell {
namespace {

using Platform::Box;

// Enough of the rank shows to tell a 6 from an 8.
constexpr float kReadableStep = 0.22f;

// What two touch areas may share without a touch being in doubt.
constexpr float kEdge = 1e-4f;

// The bottom bar may grow from 56 to 64 units.
constexpr float kBarGrowth = 64.f / 56.f;

// The tallest columns a game can come to, one with a long run on top and one without, and every other pile in use.
constexpr const char* kLongColumn = "KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S AS KS QS JS TS 9S 8S 7S";
// Seven unsorted cards, then a run in alternating colours from KS down to AS: 20 cards, as many as
// the other column holds. The other descends as well, but in spades alone, which makes no FreeCell
// run.
constexpr const char* kLongColumnWithRun = "5C 9D 2H JS 4C KD 7H KS QH JC TD 9S 8H 7C 6D 5S 4H 3C 2D AS";

class LayoutFitTest : public Testing::TableHarness {
public:
    // Ids 0 to 7 are columns, 10 to 13 free cells and 20 to 23 foundations. Columns 3 and 4 get no
    // cards, so the empty column is measured too.
    LayoutFitTest()
        : game(GameOf({{0, kLongColumn},
                       {1, "4D"},
                       {2, "QC"},
                       {5, "8D"},
                       {6, "3S"},
                       {7, kLongColumnWithRun},
                       {10, "TH"},
                       {11, "JD"},
                       {12, "6H"},
                       {13, "2S"},
                       {20, "AH"},
                       {21, "AD"},
                       {22, "AC"},
                       {23, "AS"}})) {
        world.Build([&] {
            CameraAutoSize& view = BuildBoard().cameraAutoSize;
            BuildHud(Object::Create("UI").Add<BaseUIController>());
            // The callback reads the member each time it is called, so a test changes sides by
            // setting direction and calling LayOut again.
            helper = &Object::Create("Layout").Add<FreeCellVisualHelper>(view, FreeCellCardLayoutConfig::Load(),
                                                                         [this] { return direction; });
            // One renderer for each card, in the order of cardMap, because LayOut uses an index
            // into cards as a card id.
            for (const Card& card : game->cardMap) {
                CardRenderer& shown = TemplateOf<CardRenderer>("Card").Instantiate();
                shown.UpdateSprites(Locator<ThemeManager>::Instance()->GetCardSprites(card));
                shown.SetReveal(true);
                cards.emplace_back(&shown);
            }
        });
    }

    // Lays the game out for the screen as it is, and shows it.
    void LayOut() {
        // The order matters: the layout is calculated for the current screen first, then the
        // places of this game's cards are mapped, and only then are the scale and the places read.
        helper->CalculateLayout();
        helper->UpdateAllPositionMaps(*game);
        for (int id = 0; id < std::ssize(cards); ++id) {
            cards[id]->SetBaseScale(helper->cardScale);
            cards[id]->Owner().SetPosition(helper->PositionOf(id));
        }
        RunFrames();
    }

    // A world rectangle in screen pixels.
    Box OnScreen(const Box& world) const {
        // Moves the view's lower left corner to 0,0 and scales each axis by pixels per world unit.
        // With a view 10 units wide from x -5 on a screen 540 pixels wide, x 0 becomes 5 * 54 =
        // 270.
        const CameraAutoSize& view = *helper->cameraAutoSize;
        const glm::vec2 corner{view.Left(), view.Bottom()};
        const glm::vec2 scale = Screen::Size() / glm::vec2(view.Width(), view.Height());
        return {(world.min - corner) * scale, (world.max - corner) * scale};
    }

    Box CardAt(glm::vec3 position) const { return OnScreen(Box::Around(position, helper->cardSize)); }

    // What each pile covers, from the top of its first card to the bottom of its last, named.
    std::vector<std::pair<std::string, Box>> Piles() const {
        std::vector<std::pair<std::string, Box>> piles;
        for (int i = 0; i < 4; ++i) {
            piles.emplace_back(fmt::format("free cell {}", i), CardAt(helper->FreeCellPos(i, 0)));
            piles.emplace_back(fmt::format("foundation {}", i), CardAt(helper->FinishedPos(i, 0)));
        }
        for (int i = 0; i < 8; ++i) {
            const CardCollection& column = game->tableauPiles[i];
            Box covered = CardAt(helper->CardPosInTableau(*game, i, 0));
            // An empty column keeps the box of its first place, and has no last card to ask for.
            // Otherwise only the lower edge moves, down to the bottom of the last card.
            if (!column.IsEmpty()) covered.min.y = CardAt(helper->PositionOf(column[column.Count() - 1])).min.y;
            piles.emplace_back(fmt::format("column {}", i), covered);
        }
        return piles;
    }

    // The touch areas, named, in world units; neighbours may share an edge.
    std::vector<std::pair<std::string, Box>> Bounds() const {
        std::vector<std::pair<std::string, Box>> bounds;
        // Each box is drawn in by kEdge on all four sides, so areas that share an edge end up
        // 0.0002 apart, and an overlap smaller than that passes.
        const auto add = [&](const char* kind, const TableauBound& bound) {
            bounds.emplace_back(
                fmt::format("{} {}", kind, bound.tableauId),
                Box{{bound.minX + kEdge, bound.minY + kEdge}, {bound.maxX - kEdge, bound.maxY - kEdge}});
        };
        for (int i = 0; i < 8; ++i) add("column", helper->GetTableauBound(*game, i));
        for (int i = 0; i < 4; ++i) {
            add("free cell", helper->GetFreeCellBound(*game, i));
            add("foundation", helper->GetFinishedBound(*game, i));
        }
        return bounds;
    }

    // A bar that starts within the first pixel of the bottom is taken for the bottom bar and grown
    // upwards: one 70 pixels tall is returned as 70 * 64 / 56 = 80. The top bar comes back as it
    // is.
    Box BarOnScreen(const std::string& name) const {
        Box bar = UI::RectTransform::Of(Find(name)).OnScreen().box;
        if (bar.min.y < 1) bar.max.y = bar.min.y + bar.Size().y * kBarGrowth;
        return bar;
    }

    std::unique_ptr<FreeCellGameData> game;
    LayoutDirection direction = LayoutDirection::Left;
    Handle<FreeCellVisualHelper> helper;
    std::vector<Handle<CardRenderer>> cards;
};

TEST_F(LayoutFitTest, EveryPileAndTheTallestColumnsFitEveryShapeClearOfEachOtherAndOfTheBars) {
    const auto overlaps = [](const Box& one, const Box& other) { return !one.Overlap(other).IsEmpty(); };
    for (const glm::ivec2 shape : kShapes) {
        Resize(shape.x, shape.y);
        // Time passes at the new size before the screen and the bars are measured; both sides then
        // use the same bars.
        RunSeconds(0.3);
        const Box screen{{0, 0}, Screen::Size()};
        const Box bars[] = {BarOnScreen("Bottom bar"), BarOnScreen("Top bar")};
        for (const LayoutDirection side : {LayoutDirection::Left, LayoutDirection::Right}) {
            const std::string name =
                fmt::format("{}x{}_{}", shape.x, shape.y, side == LayoutDirection::Left ? "left" : "right");
            SCOPED_TRACE(name);
            direction = side;
            LayOut();
            Photograph("freecell_" + name);

            const auto piles = Piles();
            for (auto pile = piles.begin(); pile != piles.end(); ++pile) {
                const auto& [pileName, box] = *pile;
                // The shared part equals the whole box only when no edge of the pile lies outside
                // the screen.
                EXPECT_EQ(screen.Overlap(box), box) << pileName << " is cut off";
                for (const Box& bar : bars) EXPECT_FALSE(overlaps(box, bar)) << pileName << " is under a bar";
                // Starting after the current pile compares each pair once: 16 piles make 120
                // pairs.
                for (auto other = std::next(pile); other != piles.end(); ++other) {
                    EXPECT_FALSE(overlaps(box, other->second)) << pileName << " overlaps " << other->first;
                }
            }

            const auto bounds = Bounds();
            for (auto bound = bounds.begin(); bound != bounds.end(); ++bound) {
                for (auto other = std::next(bound); other != bounds.end(); ++other) {
                    EXPECT_FALSE(overlaps(bound->second, other->second))
                        << "the touch areas of " << bound->first << " and " << other->first;
                }
            }

            // The two columns of 20 cards, where the steps are tightest. Places go down the
            // screen, so the earlier card's y is the larger; with cards 1.5 units tall, each step
            // must be at least 0.33.
            for (const int id : {0, 7}) {
                const CardCollection& column = game->tableauPiles[id];
                for (int i = 1; i < column.Count(); ++i) {
                    const float step = helper->PositionOf(column[i - 1]).y - helper->PositionOf(column[i]).y;
                    EXPECT_GE(step, kReadableStep * helper->cardSize.y) << "column " << id << " card " << i;
                }
            }
        }
    }
}

TEST_F(LayoutFitTest, EveryShapeOfThePresetHasARowOfItsOwn) {
    const auto config = FreeCellCardLayoutConfig::Load();
    // Stops the test here when there is no preset, since the loop reads through it.
    ASSERT_TRUE(config->_preset);
    for (const auto& resolution : config->_preset->resolutionInfos) {
        // Exactly one: a missing row and a doubled one both fail.
        EXPECT_TRUE(std::ranges::count(config->_cardLayoutInfos, resolution.name,
                                       &FreeCellCardLayoutConfig::CardLayoutInfo::resolutionName) == 1)
            << resolution.name;
    }
}

}  // namespace
}  // namespace Solitaire::FreeCell
