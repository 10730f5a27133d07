#include "spider/table/spider_game_shared_data.h"

#include "spider/rules/spider_deal.h"
#include "spider/table/spider_ui_controller.h"

namespace Solitaire::Spider {

BaseUIController* SpiderGameSharedData::Interface() const {
    return uiController.Get();
}

bool InitGameActionExecutor::Execute(const InitGameAction& action) {
    SpiderGameSharedData& shared = *action.sharedData;
    const SpiderGameData& data = shared.SpiderData();
    SpiderVisualHelper& layout = *shared.visualHelper;

    shared.themeManager = Locator<ThemeManager>::Instance();
    layout.CalculateLayout();

    shared.MakeCards(SpiderDeal::kTotalCard, layout.cardScale);

    Object& placeholders = Object::Create("CardPlaceHolders");
    shared.cardPlaceHolderRoot = &placeholders;
    shared.cardTemplates.clear();
    shared.tableauBounds.clear();
    for (int i = 0; i < SpiderConstant::kTableauPileCount; ++i) {
        SpriteRenderer& outline = shared.columnPlaceholderTemplate.Instantiate(&placeholders);
        const glm::vec3 position = layout.CardPosInTableau(data, i, 0);
        outline.Owner().SetPosition({position.x, position.y, 0});
        outline.Owner().localRotation = 0;
        outline.Owner().localScale = layout.V3CardScale();
        shared.cardTemplates.emplace_back(&outline);
        shared.tableauBounds.push_back(layout.GetTableauBound(data, i));
    }

    shared.sprBackground->sprite = shared.themeManager->BackgroundTheme().Sprite();
    return true;
}

}  // namespace Solitaire::Spider
