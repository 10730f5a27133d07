/*
 * Sets up what a Spider table shows apart from its interface: the card objects, an outline for
 * each column, the outlines of the finished piles and the stock, and the background. The executor
 * calculates the layout first, takes positions from it, and leaves what it builds in the action's
 * shared data for other code to use. PlacePileOutlines only moves outlines that exist, so it can
 * also run by itself.
 */
#include "spider/table/spider_game_shared_data.h"

#include "cardgame/board/board_builders.h"
#include "spider/rules/spider_deal.h"
#include "spider/table/spider_ui_controller.h"
#include "table/card_flight.h"

namespace Solitaire::Spider {

// Defined here because the conversion to the base class needs the full SpiderUIController, which
// the header only declares in advance.
BaseUIController* SpiderGameSharedData::Interface() const {
    return uiController.Get();
}

void PlacePileOutlines(SpiderGameSharedData& shared) {
    // The stock's cards lie at depths up to 4, and the first finished pile's first card at 0.
    constexpr float kDepth = 10;
    const SpiderVisualHelper& layout = *shared.visualHelper;
    if (shared.finishedTemplate) {
        Table::PlaceOutline(*shared.finishedTemplate, glm::vec3(layout.CardPosInFinished(0), 0), layout.cardScale,
                            kDepth);
    }
    if (shared.stockTemplate) {
        Table::PlaceOutline(*shared.stockTemplate, layout.CardPosInDeal(layout.OuterDealIndex()), layout.cardScale,
                            kDepth);
    }
}

bool InitGameActionExecutor::Execute(const InitGameAction& action) {
    SpiderGameSharedData& shared = *action.sharedData;
    const SpiderGameData& data = shared.SpiderData();
    SpiderVisualHelper& layout = *shared.visualHelper;

    shared.themeManager = Locator<ThemeManager>::Instance();
    // The card scale, the column positions and the hit areas below are read from this result, so
    // it comes before them.
    layout.CalculateLayout();

    shared.MakeCards(SpiderDeal::kTotalCard, layout.cardScale);

    Object& placeholders = Object::Create("CardPlaceHolders");
    shared.cardPlaceHolderRoot = &placeholders;
    // Both lists are emptied before the loop appends to them, so that index i stays column i even
    // if the action runs again.
    shared.cardTemplates.clear();
    shared.tableauBounds.clear();
    for (int i = 0; i < SpiderConstant::kTableauPileCount; ++i) {
        SpriteRenderer& outline = shared.columnPlaceholderTemplate.Instantiate(&placeholders);
        // Row 0 is the place of the column's first card. Only x and y are used, and the outline
        // itself lies at depth 0.
        const glm::vec3 position = layout.CardPosInTableau(data, i, 0);
        outline.Owner().SetPosition({position.x, position.y, 0});
        outline.Owner().localRotation = 0;
        outline.Owner().localScale = layout.V3CardScale();
        shared.cardTemplates.emplace_back(&outline);
        shared.tableauBounds.push_back(layout.GetTableauBound(data, i));
    }

    // The places of the finished piles and of the stock, which show while nothing lies on them.
    shared.finishedTemplate =
        &SpriteTemplate("Finished piles", CardDesign::Get().finishedPile).Instantiate(&placeholders);
    shared.stockTemplate = &shared.columnPlaceholderTemplate.Instantiate(&placeholders);
    PlacePileOutlines(shared);

    shared.sprBackground->sprite = shared.themeManager->BackgroundTheme().Sprite();
    return true;
}

}  // namespace Solitaire::Spider
