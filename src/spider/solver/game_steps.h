// The path of a depth-first search, from the deal to the position on the table, and its memory of where it has been.
#pragma once

#include <memory>
#include <vector>

#include "cardgame/pipeline/game_hub.h"
#include "spider/rules/spider_game_data.h"
#include "spider/solver/position_set.h"

namespace Solitaire::Spider::Solver {

struct GameStep {
    void DropFirstMove();

    int hash = 0;
    std::vector<std::shared_ptr<const IHintEvent>> potentialMoves;  // not tried yet, best first
};

class GameSteps : public std::vector<GameStep> {
public:
    // Appends the hub's position with its moves, unless that position has been seen before.
    bool CaptureGameStep(GameHub<SpiderGameData>& hub);

private:
    PositionSet _hashState;
};

}  // namespace Solitaire::Spider::Solver
