/*
 * Cancels moves that are later taken straight back, in one pass over the solution. Each move
 * either closes an open one, and both steps are emptied, or becomes open itself and shuts out
 * earlier ones on its two columns. Emptied steps are removed at the end, because the open moves
 * point into the vector and erasing sooner would shift what they point to.
 */
#include "spider/solver/shorten_solution.h"

#include <algorithm>

#include "spider/rules/move_cards_command.h"

namespace Solitaire::Spider::Solver {
namespace {

struct MoveCommand {
    bool Touches(int pileId) const { return from == pileId || to == pileId; }

    // A step with more than one command did more than move a run, so dropping it would lose that
    // change.
    bool IsUndoneBy(const MoveCommand& later) const {
        return from == later.to && to == later.from && historyInstance->size() == 1 &&
               later.historyInstance->size() == 1;
    }

    int hash;
    int from;
    int to;
    UndoStep* historyInstance;
};

std::optional<MoveCommand> FirstMoveOf(UndoStep& step) {
    for (const RequestPtr& command : step) {
        if (const auto* move = As<MoveCardsCommand>(*command)) {
            const int hash = ArrayExtensions::CustomGetHashCode(move->cardIds);
            return MoveCommand{hash, move->fromCollectionId, move->toCollectionId, &step};
        }
    }
    return std::nullopt;
}

}  // namespace

void ShortenSolution(std::vector<UndoStep>& steps) {
    std::vector<MoveCommand> open;  // the moves that could still be taken straight back
    for (UndoStep& step : steps) {
        const std::optional<MoveCommand> move = FirstMoveOf(step);
        if (!move) {
            // A step without a card move may have changed any column, so nothing is paired across
            // it.
            open.clear();
            continue;
        }

        const auto earlier = std::ranges::find(open, move->hash, &MoveCommand::hash);
        if (earlier != open.end() && earlier->IsUndoneBy(*move)) {
            earlier->historyInstance->clear();
            step.clear();
            open.erase(earlier);
        } else {
            // After 3 to 5, a move from 1 to 5 closes the first one, as its run is no longer free
            // to go back unchanged. A move from 1 to 2 leaves it open.
            std::erase_if(open,
                          [&](const MoveCommand& old) { return old.Touches(move->from) || old.Touches(move->to); });
            open.push_back(*move);
        }
    }
    std::erase_if(steps, [](const UndoStep& step) { return step.empty(); });
}

int ArrayExtensions::CustomGetHashCode(std::span<const int> array) {
    auto hash = static_cast<uint32_t>(array.size());
    for (const int element : array) hash = HashStep(hash, element);
    return static_cast<int>(hash);
}

}  // namespace Solitaire::Spider::Solver
