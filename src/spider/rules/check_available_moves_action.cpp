/*
 * Rebuilds three lists in the game data after a change, each from the one before: the runs that
 * can be picked up, the scored moves of those runs, and the hints. The hint to deal goes in after
 * the moves, so it comes last. If no hint results and the game is not won, the player is out of
 * moves.
 */
#include "spider/rules/check_available_moves_action.h"

#include <algorithm>

#include "spider/rules/spider_utils.h"

namespace Solitaire::Spider {
namespace {

// Tries every card as the start of a run, so one column may give several runs that overlap.
void FindRuns(SpiderGameData& game) {
    game.availableSubCardCollections.clear();
    for (const CardCollection& column : game.tableauPiles) {
        for (const int cardId : column) {
            const SubCardCollection run = SpiderUtils::GetSubCollectionWithCardId(game, cardId, &column, false);
            if (run.isSuccess) game.availableSubCardCollections.push_back(run);
        }
    }
}

// Poor moves are listed too: no hint shows them, but a tap may still want them.
void ScoreMoves(SpiderGameData& game) {
    game.hintScoreDatas.clear();
    for (const SubCardCollection& run : game.availableSubCardCollections) {
        for (const CardCollection& column : game.tableauPiles) {
            const int score = SpiderUtils::GetScore(game, run, column);
            if (score != SpiderUtils::kNoMove) game.hintScoreDatas.push_back({float(score), run, column.Id()});
        }
    }
}

}  // namespace

bool CheckAvailableMovesActionExecutor::Execute(const CheckAvailableMovesAction&) {
    // With nothing changed, the lists from the last time still hold, and no event is sent again.
    if (!DataSource().DataChanged) return true;
    auto& game = DataSource().DataAs<SpiderGameData>();

    game.hintEvents.clear();
    FindRuns(game);
    ScoreMoves(game);
    AddMoveHints(game, IsWorthwhile);
    AddDealHint(game);

    // A pile left to deal counts as a way on, since its hint is in the list. Moves that
    // IsWorthwhile turned down do not count.
    if (game.hintEvents.empty() && !game.IsWon()) DataSource().AddEvent(OutOfMovesEvent());
    DataSource().AddEvent(GameAssistantEvent());
    return true;
}

void CheckAvailableMovesActionExecutor::AddMoveHints(SpiderGameData& game,
                                                     bool (*keep)(const SpiderGameData&, const HintScoreData&)) {
    // Each move goes in behind its equals. Every step of the solver's search depends on that order.
    _ranking.clear();
    for (const HintScoreData& move : game.hintScoreDatas) {
        if (!keep(game, move)) continue;
        // Keeps the scores falling, with equal ones in the order found: 3, 5, 3, 4 ends as 5, 4,
        // first 3, second 3. The pointers lead into hintScoreDatas, so that list must not change
        // before the loop below is done.
        _ranking.insert(std::ranges::upper_bound(_ranking, move.score, std::greater(), &HintScoreData::score), &move);
    }

    for (const HintScoreData* move : _ranking) {
        const int to = move->toCollectionId;
        // The target's present count is the index at which the first card of the run will land.
        game.hintEvents.push_back(std::make_shared<HintCardsEvent>(move->subCardCollection, to, game.Pile(to).Count()));
    }
}

void CheckAvailableMovesActionExecutor::AddDealHint(SpiderGameData& game) {
    // Piles are dealt from the highest index down: with three left it is index 2, and with none it
    // is -1, which gives no hint.
    const int dealIndex = game.RemainDealPile() - 1;
    if (dealIndex >= 0) game.hintEvents.push_back(std::make_shared<HintDealCardEvent>(dealIndex));
}

}  // namespace Solitaire::Spider
