/*
 * Prepares a FreeCell table before any card moves. The executor measures the layout, makes the
 * cards at the resulting scale, puts down a marker for each pile, sets the background and derives
 * the hit areas. CalculateLayout has to come before the rest, because the card scale, the marker
 * positions and the bounds are read from its results. RebuildTableauBounds can also run by itself;
 * it takes the layout as it stands and measures nothing.
 */
#include "freecell/table/freecell_game_shared_data.h"

#include "freecell/rules/freecell_deal.h"
#include "freecell/table/freecell_ui_controller.h"
#include "table/card_flight.h"

namespace Solitaire::FreeCell {
namespace {

using namespace FreeCellConstant;

constexpr int kPileCount = 4;  // free cells, and foundations
constexpr int kColumnCount = 8;

// A marker stands where the pile's first card would, behind every card, unturned.
SpriteRenderer& PlaceMarker(const Template<SpriteRenderer>& marker, Object& root, glm::vec3 position, float scale) {
    SpriteRenderer& sprite = marker.Instantiate(&root);
    sprite.Owner().localRotation = 0;
    Table::PlaceOutline(sprite, position, scale);
    return sprite;
}

}  // namespace

// Defined here because the header only forward-declares FreeCellUIController, and converting its
// pointer to the base class needs the complete type.
BaseUIController* FreeCellGameSharedData::Interface() const {
    return uiController.Get();
}

void FreeCellGameSharedData::RebuildTableauBounds() {
    const FreeCellGameData& data = FreeCellData();
    const FreeCellVisualHelper& layout = *visualHelper;
    // emplace keeps an entry that already exists, so without this a rebuild would leave the old
    // bounds in place.
    tableauBounds.clear();
    for (int i = 0; i < kColumnCount; ++i)
        tableauBounds.emplace(kTableauPileStartId + i, layout.GetTableauBound(data, i));
    for (int i = 0; i < kPileCount; ++i) {
        // The key is the pile id, but the bound carries the index within its group: free cell 2 is
        // filed under kFreeCellPileStartId + 2 and holds 2.
        tableauBounds.emplace(kFreeCellPileStartId + i, layout.GetFreeCellBound(data, i));
    }
    for (int i = 0; i < kPileCount; ++i) {
        tableauBounds.emplace(kFinishedPileStartId + i, layout.GetFinishedBound(data, i));
    }
}

bool InitGameActionExecutor::Execute(const InitGameAction& action) {
    FreeCellGameSharedData& shared = *action.sharedData;
    const FreeCellGameData& data = shared.FreeCellData();
    FreeCellVisualHelper& layout = *shared.visualHelper;

    shared.themeManager = Locator<ThemeManager>::Instance();
    layout.CalculateLayout();

    shared.MakeCards(FreeCellDeal::kTotalCard, layout.cardScale);

    Object& markers = Object::Create("TemplateCardRoots");
    shared.templateCardRoot = &markers;
    // Emptied first so that index i stays pile i; appending to leftovers would shift it.
    shared.cardTemplates.clear();
    shared.freeCellTemplates.clear();
    shared.finishedTemplates.clear();
    for (int i = 0; i < kColumnCount; ++i) {
        shared.cardTemplates.emplace_back(&PlaceMarker(shared.pilePlaceholderTemplate, markers,
                                                       layout.CardPosInTableau(data, i, 0), layout.cardScale));
    }
    for (int i = 0; i < kPileCount; ++i) {
        shared.freeCellTemplates.emplace_back(
            &PlaceMarker(shared.pilePlaceholderTemplate, markers, layout.FreeCellPos(i, 0), layout.cardScale));
    }
    for (int i = 0; i < kPileCount; ++i) {
        shared.finishedTemplates.emplace_back(
            &PlaceMarker(shared.foundationPlaceholderTemplate, markers, layout.FinishedPos(i, 0), layout.cardScale));
    }

    shared.sprBackground->sprite = shared.themeManager->BackgroundTheme().Sprite();
    shared.RebuildTableauBounds();
    return true;
}

}  // namespace Solitaire::FreeCell
