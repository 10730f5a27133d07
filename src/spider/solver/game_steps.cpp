#include "spider/solver/game_steps.h"

#include "spider/rules/check_available_moves_action.h"

namespace Solitaire::Spider::Solver {
namespace {

// A product, so the order of the columns makes no difference. Two positions now and then share a key and the second is
// skipped; measured over many deals, a wider key wins no more of them.
uint32_t PositionKey(const SpiderGameData& game) {
    uint32_t key = (game.TotalFinishedPile() + 1) * (game.RemainDealPile() + 1);
    for (const CardCollection& column : game.tableauPiles) key *= static_cast<uint32_t>(column.GetHashCode());
    return key;
}

}  // namespace

void GameStep::DropFirstMove() {
    if (!potentialMoves.empty()) potentialMoves.erase(potentialMoves.begin());
}

bool GameSteps::CaptureGameStep(GameHub<SpiderGameData>& hub) {
    const uint32_t key = PositionKey(hub.GameData());
    if (!_hashState.Add(key)) return false;

    hub.Process<CheckAvailableMovesAction>();
    push_back({static_cast<int>(key), hub.GameData().hintEvents});
    return true;
}

}  // namespace Solitaire::Spider::Solver
