/*
 * Rebuilds the list of moves in steps that each read what the one before left in the game data:
 * collect the runs, pair them with targets, sort by score, then make one hint event per move in
 * the same order. If the data has not changed or the game has ended, the old lists stay as they
 * are.
 */
#include "freecell/rules/check_available_moves_action.h"

#include <algorithm>

#include "freecell/rules/freecell_utils.h"

namespace Solitaire::FreeCell {
namespace {

// A move is as good as its target.
constexpr float kToFoundation = 4;
constexpr float kToColumn = 3;
constexpr float kToEmptyColumn = 2;
constexpr float kToFreeCell = 1;

void FindRuns(FreeCellGameData& game) {
    std::vector<SubCardCollection>& runs = game.availableSubCardCollections;
    runs.clear();
    for (const CardCollection& cell : game.freeCells) {
        if (cell.IsEmpty()) continue;
        runs.push_back({.isSuccess = true, .cardId = cell[0], .tableau = &cell, .collection = {game.cardMap, cell}});
    }
    for (const CardCollection& column : game.tableauPiles) {
        // Each card is tried as the head of a run, so one column can add several overlapping runs.
        for (const int cardId : column) {
            const SubCardCollection run = FreeCellUtils::GetSubCollectionWithCardId(game, cardId, &column, true);
            if (run.isSuccess) runs.push_back(run);
        }
    }
}

// A run moves as if card by card: each free cell parks one more, and each empty column but the target doubles that.
int SupermoveCapacity(const FreeCellGameData& game, const CardCollection& target) {
    // With two free cells and one empty column, (2 + 1) << 1 = 6 cards can go onto a filled
    // column, but only 3 into the empty one. An empty target is itself among the empty columns, so
    // the shift does not go below zero.
    return (game.TotalFreeCell() + 1) << (game.TotalEmptyTableau() - (target.IsEmpty() ? 1 : 0));
}

void ListMoves(FreeCellGameData& game, const SubCardCollection& run) {
    const auto list = [&](const CardCollection& target, float score) {
        game.hintScoreDatas.push_back({score, run, target.Id()});
    };

    for (const CardCollection& column : game.tableauPiles) {
        if (run.collection.Count() > SupermoveCapacity(game, column) || !column.CanAdd(run.collection)) continue;
        list(column, column.IsEmpty() ? kToEmptyColumn : kToColumn);
    }
    // Foundations and free cells are offered single cards only.
    if (run.collection.Count() > 1) return;

    // Only the first foundation that fits is listed, so an ace gets one entry even when several
    // are empty.
    const auto foundation =
        std::ranges::find_if(game.finishedPiles, [&](auto& pile) { return pile.CanAdd(run.cardId); });
    if (foundation != game.finishedPiles.end()) list(*foundation, kToFoundation);

    const auto cell = std::ranges::find_if(game.freeCells, &CardCollection::IsEmpty);
    // A card that is already in a free cell is not offered another one.
    if (cell != game.freeCells.end() && !FreeCellConstant::IsFreeCellPile(run.Tableau().Id())) list(*cell, kToFreeCell);
}

}  // namespace

bool CheckAvailableMovesActionExecutor::Execute(const CheckAvailableMovesAction&) {
    auto& game = DataSource().DataAs<FreeCellGameData>();
    if (!DataSource().DataChanged || game.GameState == GameState::Ended) return true;

    FindRuns(game);
    game.hintScoreDatas.clear();
    for (const SubCardCollection& run : game.availableSubCardCollections) ListMoves(game, run);
    // Stable, so moves with equal scores keep the order in which they were found: runs from free
    // cells before runs from columns.
    std::ranges::stable_sort(game.hintScoreDatas, std::greater(), &HintScoreData::score);

    game.hintEvents.clear();
    for (const auto& [score, run, to] : game.hintScoreDatas) {
        // The target's count before the move is the index of the first card to land: on a pile of
        // 5 cards that is 5.
        game.hintEvents.push_back(std::make_shared<HintCardsEvent>(run, to, game.Pile(to).Count()));
    }

    if (game.hintScoreDatas.empty()) DataSource().AddEvent(OutOfMovesEvent());
    DataSource().AddEvent(GameAssistantEvent());
    return true;
}

}  // namespace Solitaire::FreeCell
