#include "table/table_shared_data.h"

#include <stdexcept>

namespace Solitaire {

void TableSharedData::SetGameData(std::shared_ptr<IGameData> gameData) {
    selectingCardCollection.reset();
    IControllerData::SetGameData(std::move(gameData));
}

CardGameData& TableSharedData::CardData() const {
    if (!GameData()) throw std::logic_error("There is no game yet");
    return dynamic_cast<CardGameData&>(*GameData());
}

}  // namespace Solitaire
