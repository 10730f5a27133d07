// What every FreeCell presentation handler works with: the table's cards and markers, the layout, the locks, the
// animation queue and the scene's interface. The game controller fills it; the visual set-up builds the cards, the
// markers of the columns, free cells and foundations, and the piles' hit areas once per scene.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "cardgame/pipeline/event_handler.h"
#include "freecell/table/freecell_visual_helper.h"
#include "table/table_shared_data.h"

namespace Solitaire::FreeCell {

class FreeCellUIController;

class FreeCellGameSharedData final : public TableSharedData {
public:
    // Throws std::logic_error without a game, std::bad_cast with another game's.
    FreeCellGameData& FreeCellData() const { return dynamic_cast<FreeCellGameData&>(CardData()); }

    const std::map<int, glm::vec3>& RestingPlaces() const override { return visualHelper->cardPositionMap; }
    void CalculateLayout() override { visualHelper->CalculateLayout(); }
    void UpdateLayoutDirection() override { visualHelper->UpdateLayoutDirection(); }
    BaseUIController* Interface() const override;

    // Rebuilds the hit areas of every pile from the layout: columns, then free cells, then foundations.
    void RebuildTableauBounds();

    // The scene's, set by its builder.
    Handle<FreeCellVisualHelper> visualHelper;
    Handle<FreeCellUIController> uiController;
    Template<SpriteRenderer> pilePlaceholderTemplate;        // an empty column or free cell
    Template<SpriteRenderer> foundationPlaceholderTemplate;  // an empty foundation

    // Filled at run time.
    Handle<Object> templateCardRoot;
    std::vector<Handle<SpriteRenderer>> freeCellTemplates;  // index = free cell
    std::vector<Handle<SpriteRenderer>> finishedTemplates;  // index = foundation
    // By pile id, walked in the order of the ids: the columns, then the free cells, then the foundations.
    std::map<int, TableauBound> tableauBounds;
    // Set by the controller while cards go home by themselves one after another: the assistant then leaves the
    // dimming of the cards that stay as it was, and brings it up to date once the last one has landed.
    bool isCascadingHome = false;
};

// The cards, the pile markers, the background and the piles' hit areas, once per scene.
struct InitGameAction final : ActionOf<InitGameAction> {
    explicit InitGameAction(std::shared_ptr<FreeCellGameSharedData> sharedData) : sharedData(std::move(sharedData)) {}

    std::shared_ptr<FreeCellGameSharedData> sharedData;
};

class InitGameActionExecutor final : public ActionExecutor<InitGameAction> {
    bool Execute(const InitGameAction& action) override;
};

}  // namespace Solitaire::FreeCell
