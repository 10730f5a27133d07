/*
 * Works out the moves for a position in three stages: the parts of each column's top run that can
 * move, a score for each target column, then the hints, filtered by a predicate. The lists live in
 * the game data and are rebuilt on every call.
 */
#include "spider/solver/solver_check_available_moves.h"

#include <algorithm>
#include <utility>

#include "spider/rules/spider_utils.h"

namespace Solitaire::Spider::Solver {
namespace {

void ScoreMoves(SpiderGameData& game) {
    game.hintScoreDatas.clear();
    const CardCollection* lastSource = nullptr;
    for (const SubCardCollection& run : game.availableSubCardCollections) {
        // After a column's first candidate come only parts of its run, and those never score.
        if (std::exchange(lastSource, run.tableau) == run.tableau) continue;

        for (const CardCollection& column : game.tableauPiles) {
            const int score = SpiderUtils::GetScoreOptimized(run, column);
            if (score != SpiderUtils::kNoMove) game.hintScoreDatas.push_back({float(score), run, column.Id()});
        }
    }
}

// A cardIndex above 0 means that cards stay behind. Moving a whole column into an empty one would
// only swap which of the two is empty.
bool FillsEmptyColumn(const SpiderGameData& game, const HintScoreData& move) {
    return move.subCardCollection.cardIndex > 0 && game.Pile(move.toCollectionId).IsEmpty();
}

}  // namespace

bool SolverCheckAvailableMovesActionExecutor::Execute(const CheckAvailableMovesAction&) {
    auto& game = DataSource().DataAs<SpiderGameData>();
    game.hintEvents.clear();
    game.availableSubCardCollections.clear();
    for (const CardCollection& column : game.tableauPiles) FindAndAddAvailableCollection(game, column);
    ScoreMoves(game);

    if (game.HasEmptyTableau()) {
        // With nothing left to turn up, the way forward is the stock, and that needs every column filled.
        const bool mustDeal = !game.HasUnrevealCards() && game.RemainDealPile() > 0;
        AddMoveHints(game, mustDeal ? FillsEmptyColumn : IsWorthwhile);
    } else {
        // When each column is a single run already, the deal is the only hint.
        if (!IsAllCompleteRuns(game)) AddMoveHints(game, IsWorthwhile);
        // Added after the moves, so that it comes last. The branch for an empty column offers no
        // deal at all.
        AddDealHint(game);
    }
    return true;
}

void SolverCheckAvailableMovesActionExecutor::FindAndAddAvailableCollection(SpiderGameData& gameData,
                                                                            const CardCollection& tableau) {
    // With 7 cards and a top run of 3, i takes 4, 5 and 6, for parts of 3, 2 and 1 cards.
    // ScoreMoves relies on the longest coming first.
    for (int i = tableau.Count() - SpiderUtils::GetRunsCount(tableau); i < tableau.Count(); ++i) {
        SubCardCollection& run = gameData.availableSubCardCollections.emplace_back();
        run.cardIndex = i;
        run.cardId = tableau[i];
        run.tableau = &tableau;
        run.collection = {gameData.cardMap, CollectionRule::None};
        run.collection.AddRange(tableau.From(i));
    }
}

bool SolverCheckAvailableMovesActionExecutor::IsAllCompleteRuns(const SpiderGameData& gameData) {
    return std::ranges::all_of(gameData.tableauPiles, [](const CardCollection& column) {
        return column.IsAllQualified(SpiderConstant::kRunRule);
    });
}

}  // namespace Solitaire::Spider::Solver
