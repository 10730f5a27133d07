/*
 * Checks a run against the piles of this game and maps the status fields that both games store.
 */
#include "cardgame/pipeline/card_game_data.h"

namespace Solitaire {

bool CardGameData::Holds(const SubCardCollection& run) const {
    // Compares addresses only; `run.tableau` may be followed once it proves to be one of this
    // game's piles.
    if (std::ranges::none_of(cardCollectionMap, [&](const auto& pile) { return pile.second == run.tableau; }))
        return false;
    return run.cardIndex >= 0 && run.cardIndex < run.tableau->Count() &&
           std::ranges::equal(run.tableau->From(run.cardIndex), run.collection);
}

void CardGameData::MapStatus(JsonNode& json) {
    json.Field("Version", Version, 0, kLargestCount);
    json.Field("GameState", GameState, GameState::NotInitialized, GameState::Ended);
    json.Field("GameType", GameType, GameType::Random, GameType::Tutorial);
}

}  // namespace Solitaire
