/*
 * Picks a target for a tapped run from the game's scored hints and hands the move to the derived
 * class. The list of piles already visited lasts from tap to tap and pushes those targets down the
 * ranking.
 */
#include "cardgame/pipeline/tap_card_action.h"

#include <algorithm>

namespace Solitaire {
namespace {

// More than any move can score.
constexpr float kRevisitPenalty = 100'000;

}  // namespace

bool TapCardActionExecutorBase::Execute(const TapCardAction& action) {
    const SubCardCollection& run = action.subCardCollection;
    if (!DataSource().DataAs<CardGameData>().Holds(run)) return false;

    if (const CardIds& ids = run.collection; _savedResult != ids) {
        _savedResult = ids;
        // Another run starts a new tour, with the pile it lies on counted as visited.
        _previousTableauIds = {run.Tableau().Id()};
    }

    const HintScoreData* move = ChooseMove(run);
    if (!move) {
        DataSource().AddEvent(TapCardFailedEvent(run));
        ResetSavedMoves();
        return false;
    }

    const int target = move->toCollectionId;
    // A locked target refuses the tap but keeps the tour, so a later tap can still go there.
    if (_tableauLock.IsLock(target)) return false;

    std::erase(_previousTableauIds, target);
    _previousTableauIds.push_back(target);
    Move(run, target);
    return true;
}

const HintScoreData* TapCardActionExecutorBase::ChooseMove(const SubCardCollection& run) {
    HintScoreData* best = nullptr;
    for (HintScoreData& move : DataSource().DataAs<CardGameData>().hintScoreDatas) {
        if (!move.subCardCollection.IsEqual(run)) continue;

        const auto visit = std::ranges::find(_previousTableauIds, move.toCollectionId);
        if (visit != _previousTableauIds.end()) {
            // With piles 4 and 7 visited in that order, 4 loses 100,000 and 7 loses 200,000: any
            // new pile wins, then 4.
            move.score -= kRevisitPenalty * static_cast<float>(visit - _previousTableauIds.begin() + 1);
        }
        if (!best || move.score > best->score) best = &move;
    }
    return best;
}

void TapCardActionExecutorBase::ResetSavedMoves() {
    _savedResult.reset();
    _previousTableauIds.clear();
}

}  // namespace Solitaire
