#include "cardgame/pipeline/card_game_data.h"

namespace Solitaire {

void CardGameData::MapStatus(JsonNode& json) {
    json.Field("Version", Version, 0, kLargestCount);
    json.Field("GameState", GameState, GameState::NotInitialized, GameState::Ended);
    json.Field("GameType", GameType, GameType::Random, GameType::Tutorial);
}

}  // namespace Solitaire
