// What every Spider presentation handler works with: the cards on screen, the layout, the locks, the animation queue
// and the scene's interface. The game controller fills one for the table, and the solution replay one of its own that
// borrows the table's layout, templates and interface. The visual set-up builds the cards once per scene.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "cardgame/board/animation_controller.h"
#include "cardgame/board/card_renderer.h"
#include "cardgame/cards/tableau_lock.h"
#include "cardgame/pipeline/event_handler.h"
#include "cardgame/pipeline/request_handler.h"
#include "cardgame/themes/theme_manager.h"
#include "spider/table/spider_visual_helper.h"

namespace Solitaire::Spider {

class FinishPileSpriteEffect;
class SpiderUIController;

class SpiderGameSharedData final : public IControllerData {
public:
    void Initialize(IDataSource& /*dataSource*/) override {}

    // Lets go of the held run, which points into the game that is going away.
    void SetGameData(std::shared_ptr<IGameData> gameData) override;

    // Throws std::logic_error without a game, std::bad_cast with another game's.
    SpiderGameData& SpiderData() const;

    // Renderer of a card id.
    CardRenderer& RendererOf(int cardId) const { return *cardRendererMap.at(static_cast<size_t>(cardId)); }

    // The scene's, set by its builder.
    Handle<SpiderVisualHelper> visualHelper;
    Template<CardRenderer> cardRendererTemplate;
    Template<SpriteRenderer> cardHighlightTemplate;
    Template<SpriteRenderer> columnPlaceholderTemplate;
    Handle<SpriteRenderer> sprBackground;
    Template<FinishPileSpriteEffect> finishPileEffectTemplate;
    Handle<SpiderUIController> uiController;

    // Filled at run time.
    GameCore::Service<ThemeManager> themeManager;
    std::vector<Handle<CardRenderer>> cardRendererMap;  // index = card id
    Tween::SequencePtr hintCardsSequence;               // null when no hint loops
    Tween::SequencePtr hintDealSequence;
    Handle<SpriteRenderer> sprHintDealHighlight;
    std::vector<Handle<CardRenderer>> hintCardRenderers;
    std::vector<Handle<SpriteRenderer>> cardTemplates;  // the column outlines, index = column
    Handle<Object> cardPlaceHolderRoot;
    Handle<Object> playingCardRoot;
    std::optional<SubCardCollection> selectingCardCollection;
    std::vector<TableauBound> tableauBounds;  // index = column
    TableauLock tableauLock;
    AnimationController animController;
};

// The cards, the column outlines, the background and the columns' hit areas, once per scene.
struct InitGameAction final : ActionOf<InitGameAction> {
    explicit InitGameAction(std::shared_ptr<SpiderGameSharedData> sharedData) : sharedData(std::move(sharedData)) {}

    std::shared_ptr<SpiderGameSharedData> sharedData;
};

class InitGameActionExecutor final : public ActionExecutor<InitGameAction> {
    bool Execute(const InitGameAction& action) override;
};

}  // namespace Solitaire::Spider
