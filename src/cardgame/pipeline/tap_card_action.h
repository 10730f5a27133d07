// Tap-to-move: sends a run to its best target. Tapped again and again, the run tours every pile that accepts it, and
// only then returns to those it has been on, the earliest first.
#pragma once

#include <optional>
#include <vector>

#include "cardgame/cards/tableau_lock.h"
#include "cardgame/pipeline/card_game_data.h"
#include "cardgame/pipeline/request_handler.h"

namespace Solitaire {

struct TapCardAction final : ActionOf<TapCardAction> {
    explicit TapCardAction(const SubCardCollection& run) : subCardCollection(run) {}
    SubCardCollection subCardCollection;
};

// Chooses the target. What moving there involves is up to each game.
class TapCardActionExecutorBase : public ActionExecutor<TapCardAction> {
public:
    // The locks must outlive the executor.
    explicit TapCardActionExecutorBase(const TableauLock& tableauLock) : _tableauLock(tableauLock) {}

    // Ends the tour.
    void ResetSavedMoves();

protected:
    virtual void Move(const SubCardCollection& run, int toCollectionId) = 0;

private:
    bool Execute(const TapCardAction& action) final;
    const HintScoreData* ChooseMove(const SubCardCollection& run);

    std::optional<CardIds> _savedResult;   // the run that is on tour
    std::vector<int> _previousTableauIds;  // where it has been, the earliest first
    const TableauLock& _tableauLock;
};

}  // namespace Solitaire
