/*
 * Ties a table's shared state to its current game, and rebuilds the card renderers so that index
 * and card id agree.
 */
#include "table/table_shared_data.h"

#include <stdexcept>

namespace Solitaire {

void TableSharedData::SetGameData(std::shared_ptr<IGameData> gameData) {
    selectingCardCollection.reset();
    IControllerData::SetGameData(std::move(gameData));
}

CardGameData& TableSharedData::CardData() const {
    if (!GameData()) throw std::logic_error("There is no game yet");
    // A game of another kind makes this reference cast throw std::bad_cast.
    return dynamic_cast<CardGameData&>(*GameData());
}

void TableSharedData::MakeCards(int count, float cardScale) {
    Object& cards = Object::Create("PlayingCards");
    playingCardRoot = &cards;
    // Without this, a second deal would append its cards after the old indices.
    cardRendererMap.clear();
    for (int i = 0; i < count; ++i) {
        CardRenderer& card = cardRendererTemplate.Instantiate(&cards);
        card.SetBaseScale(cardScale);
        cardRendererMap.emplace_back(&card);
    }
}

}  // namespace Solitaire
