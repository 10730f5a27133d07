// A game as the hub sees it. It never moves and is never copied, so its parts may point at each other.
#pragma once

#include <vector>

#include "cardgame/game_types.h"
#include "cardgame/pipeline/request.h"

namespace Solitaire {

class IGameData : public GameCore::Serializable {
public:
    IGameData() = default;
    IGameData(const IGameData&) = delete;
    IGameData& operator=(const IGameData&) = delete;

    // Whether a game that has just been read from a file can be played on, and undone to its start.
    virtual bool IsSound() const = 0;

    int Version = 0;  // rises by one after every turn that changed the game
    Solitaire::GameState GameState = GameState::NotInitialized;
    std::vector<UndoStep> EventHistories;  // oldest first
};

}  // namespace Solitaire
