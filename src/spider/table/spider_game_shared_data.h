// What every Spider presentation handler works with: the cards on screen, the layout, the locks, the animation queue
// and the scene's interface. The game controller fills one for the table, and the solution replay one of its own that
// borrows the table's layout, templates and interface. The visual set-up builds the cards once per scene.
#pragma once

#include <memory>
#include <vector>

#include "cardgame/pipeline/event_handler.h"
#include "spider/table/spider_visual_helper.h"
#include "table/table_shared_data.h"

namespace Solitaire::Spider {

class FinishPileSpriteEffect;
class SpiderUIController;

class SpiderGameSharedData final : public TableSharedData {
public:
    // Throws std::logic_error without a game, std::bad_cast with another game's.
    SpiderGameData& SpiderData() const { return dynamic_cast<SpiderGameData&>(CardData()); }

    const std::map<int, glm::vec3>& RestingPlaces() const override { return visualHelper->cardPositionMap; }
    void CalculateLayout() override { visualHelper->CalculateLayout(); }
    void UpdateLayoutDirection() override { visualHelper->UpdateLayoutDirection(); }
    BaseUIController* Interface() const override;

    // The scene's, set by its builder.
    Handle<SpiderVisualHelper> visualHelper;
    Template<SpriteRenderer> columnPlaceholderTemplate;
    Template<FinishPileSpriteEffect> finishPileEffectTemplate;
    Handle<SpiderUIController> uiController;

    // Filled at run time.
    Handle<SpriteRenderer> sprHintDealHighlight;
    Handle<Object> cardPlaceHolderRoot;
    // Quiet outlines where the first finished run goes and where the stock lay, while nothing covers them. The
    // finished piles overlap, so one outline marks them all.
    Handle<SpriteRenderer> finishedTemplate, stockTemplate;
    std::vector<TableauBound> tableauBounds;  // index = column
};

// Puts the outlines of the finished piles and of the stock where the layout says.
void PlacePileOutlines(SpiderGameSharedData& shared);

// The cards, the pile outlines, the background and the columns' hit areas, once per scene.
struct InitGameAction final : ActionOf<InitGameAction> {
    explicit InitGameAction(std::shared_ptr<SpiderGameSharedData> sharedData) : sharedData(std::move(sharedData)) {}

    std::shared_ptr<SpiderGameSharedData> sharedData;
};

class InitGameActionExecutor final : public ActionExecutor<InitGameAction> {
    bool Execute(const InitGameAction& action) override;
};

}  // namespace Solitaire::Spider
