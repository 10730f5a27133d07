// What the presentation handlers of both games work with, whatever the game: the cards on screen, the hint's copies,
// the pile outlines, the run that the finger holds, the locks and the animation queue. Each game's bundle derives from
// it and adds its layout, its interface and the pieces only it has; the game controller fills one for the table.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "cardgame/board/animation_controller.h"
#include "cardgame/board/card_renderer.h"
#include "cardgame/cards/tableau_lock.h"
#include "cardgame/pipeline/card_game_data.h"
#include "cardgame/pipeline/request_handler.h"
#include "cardgame/themes/theme_manager.h"
#include "table/card_feedback.h"

namespace Solitaire {

class BaseUIController;

class TableSharedData : public IControllerData {
public:
    void Initialize(IDataSource& /*dataSource*/) override {}

    // Lets go of the held run, which points into the game that is going away.
    void SetGameData(std::shared_ptr<IGameData> gameData) override;

    // Throws std::logic_error without a game.
    CardGameData& CardData() const;

    // Makes the deck's cards afresh, under a root of their own and at the layout's scale; a card's id is its index.
    void MakeCards(int count, float cardScale);

    // Renderer of a card id. Throws std::out_of_range for a card the table does not know.
    CardRenderer& RendererOf(int cardId) const { return *cardRendererMap.at(static_cast<size_t>(cardId)); }

    // The cards and where the layout rests each.
    Table::TableCards Cards() const { return {cardRendererMap, RestingPlaces()}; }

    // The game's layout: where each card rests, the layout for the screen as it is now, the player's side.
    virtual const std::map<int, glm::vec3>& RestingPlaces() const = 0;
    virtual void CalculateLayout() = 0;
    virtual void UpdateLayoutDirection() = 0;

    // The scene's interface; null for a board drawn without one, as the solver's viewer and some tests draw it.
    virtual BaseUIController* Interface() const = 0;

    // The scene's, set by its builder.
    Template<CardRenderer> cardRendererTemplate;
    Template<SpriteRenderer> cardHighlightTemplate;
    Handle<SpriteRenderer> sprBackground;

    // Filled at run time.
    GameCore::Service<ThemeManager> themeManager;
    std::vector<Handle<CardRenderer>> cardRendererMap;  // index = card id
    Tween::SequencePtr hintCardsSequence;               // null when no hint loops
    Tween::SequencePtr hintDealSequence;
    std::vector<Handle<CardRenderer>> hintCardRenderers;
    std::vector<Handle<SpriteRenderer>> cardTemplates;  // the column outlines, index = column
    Handle<Object> playingCardRoot;
    std::optional<SubCardCollection> selectingCardCollection;
    TableauLock tableauLock;
    AnimationController animController;
};

}  // namespace Solitaire
