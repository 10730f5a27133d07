/*
 * Decides whether the stored solution of a deal can be replayed, by playing it through on a hidden
 * table. CheckSolution tests each command against the cards as the earlier ones left them before
 * it plays it, and throws at the first that does not fit; CheckStored turns that into a logged
 * error and no steps. LoadCheckedSolution returns the steps for a replay, while
 * HasReplayableSolution keeps just the yes or no for the last text checked.
 */
#include "spider/table/replay_solution.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <fmt/core.h>

#include "cardgame/pipeline/game_hub.h"
#include "cardgame/ui/kit.h"
#include "platform/core/log.h"
#include "spider/rules/deal_cards_command.h"
#include "spider/rules/move_cards_command.h"
#include "spider/rules/new_game_action.h"
#include "spider/rules/reveal_card_command.h"
#include "spider/rules/solution_text.h"
#include "spider/rules/solved_matches_data.h"

namespace Solitaire::Spider {
namespace {

using SpiderConstant::IsFinishedPile;
using SpiderConstant::IsTableauPile;

// What is wrong with a command where the cards lie now, or nothing.
using Fault = std::optional<std::string>;

bool IsFaceDownOnTop(const CardCollection& column) {
    return !column.IsEmpty() && !column.Last().isReveal;
}

Fault FaultOfMove(const SpiderGameData& game, const MoveCardsCommand& move) {
    const CardIds& ids = move.cardIds;
    if (!IsTableauPile(move.fromCollectionId)) return fmt::format("it moves from pile {}", move.fromCollectionId);
    // The id has to be in the map first, because the pile is looked up by it further down.
    if (!game.cardCollectionMap.contains(move.toCollectionId) ||
        !(IsTableauPile(move.toCollectionId) || IsFinishedPile(move.toCollectionId))) {
        return fmt::format("it moves to pile {}", move.toCollectionId);
    }
    if (move.fromCollectionId == move.toCollectionId) return "it moves a run onto its own column";

    const CardCollection& from = game.Pile(move.fromCollectionId);
    // With 9 cards in the column and 3 to move, start is 6 and the cards from there must equal the
    // ids in order. Empty ids would match the empty end of a column, and a negative start has no
    // place in it, so both are ruled out first.
    const int start = from.Count() - ids.Count();
    if (ids.IsEmpty() || start < 0 || !std::ranges::equal(from.From(start), ids)) {
        return fmt::format("the cards are not the top of column {}", from.Id());
    }

    CardCollection run(game.cardMap, SpiderConstant::kRunRule);
    run.AddRange(ids);
    const bool isFaceUp = std::ranges::all_of(ids, [&](int id) { return game.cardMap[id].isReveal; });
    if (!isFaceUp || !run.IsAllQualified(SpiderConstant::kRunRule)) return "the cards are no run that may move";

    const CardCollection& to = game.Pile(move.toCollectionId);
    if (IsTableauPile(to.Id())) {
        return to.CanAdd(run) ? Fault() : fmt::format("the run does not fit on column {}", to.Id());
    }
    // Finished piles fill in order of id: with 2 filled, the start id plus 2 is the one accepted.
    if (to.Id() != SpiderConstant::kFinishedPileStartId + game.TotalFinishedPile()) {
        return fmt::format("it fills finished pile {} out of turn", to.Id());
    }
    // The run rule has passed above, so the length and the king at the head are what is left to
    // test.
    if (ids.Count() != kCardsPerSuit || run.First().rank != Rank::King) return "it puts away a run that is not whole";
    return {};
}

Fault FaultOfReveal(const SpiderGameData& game, const RevealCardCommand& reveal) {
    const int id = reveal.cardId;
    const auto isOnTop = [id](const CardCollection& column) { return !column.IsEmpty() && column.Last().id == id; };
    // Comes before the look-up in cardMap, so that just an id lying in a column is asked about.
    if (!std::ranges::any_of(game.tableauPiles, isOnTop)) return fmt::format("card {} is not on top of a column", id);
    if (game.cardMap[id].isReveal) return fmt::format("card {} is face up already", id);
    return {};
}

Fault FaultOfDeal(const SpiderGameData& game, const DealCardsCommand& deal) {
    const int remaining = game.RemainDealPile();
    // The stock goes from the back: with 5 piles left, dealPiles[4] is next. The test for 0 keeps
    // the index from going below the first.
    if (remaining == 0 || deal.pileId != game.dealPiles[remaining - 1].Id()) {
        return fmt::format("stock pile {} is not the next to deal", deal.pileId);
    }
    if (game.HasEmptyTableau()) return "it deals while a column is empty";
    return {};
}

Fault FaultOf(const SpiderGameData& game, const IRequest& command) {
    if (const auto* move = As<MoveCardsCommand>(command)) return FaultOfMove(game, *move);
    if (const auto* reveal = As<RevealCardCommand>(command)) return FaultOfReveal(game, *reveal);
    if (const auto* deal = As<DealCardsCommand>(command)) return FaultOfDeal(game, *deal);
    // A new kind of command needs its own test here, or solutions that use it are turned down.
    return "it is no command of a solution";
}

// The rules' own commands on a table that nobody sees.
class ScratchTable {
public:
    explicit ScratchTable(int seed) {
        _hub.Register<NewGameActionExecutor>();
        _hub.Register<MoveCardsCommandExecutor>();
        _hub.Register<DealCardsCommandExecutor>();
        _hub.Register<RevealCardCommandExecutor>();
        // The replay deals with this same game type; with another, the steps could be checked
        // against different cards.
        _hub.Process<NewGameAction>(seed, GameType::RandomWinnable);
    }

    const SpiderGameData& Game() const { return _hub.GameData(); }
    void Play(const RequestPtr& command) { _hub.Process(command); }

private:
    GameHub<SpiderGameData> _hub;
};

}  // namespace

ReplaySteps CheckSolution(int seed, std::string_view solveSteps) {
    ReplaySteps steps = ParseSolution(solveSteps);

    ScratchTable table(seed);
    for (size_t line = 1; const auto& step : steps) {
        for (const auto& command : step->commands) {
            if (const Fault fault = FaultOf(table.Game(), *command)) {
                throw std::invalid_argument(fmt::format("Step {} cannot be played: {}", line, *fault));
            }
            table.Play(command);
        }
        // A turn that uncovers a card turns it up, or the next move would take it along face down.
        if (std::ranges::any_of(table.Game().tableauPiles, IsFaceDownOnTop)) {
            // Tested after the whole step, not after each command, since the move that uncovers a
            // card comes before the command that turns it up.
            throw std::invalid_argument(fmt::format("Step {} leaves a card face down on top of a column", line));
        }
        ++line;
    }
    return steps;
}

namespace {

std::optional<ReplaySteps> CheckStored(const SolvedMatchData& match) {
    try {
        return CheckSolution(match.seed, match.solveSteps);
    } catch (const std::invalid_argument& error) {
        Log::Error("The stored solution of deal #{} is not replayed. {}", match.seed, error.what());
        return std::nullopt;
    }
}

}  // namespace

std::optional<ReplaySteps> LoadCheckedSolution(int seed) {
    const std::optional<SolvedMatchData> match = Record<SolvedMatchesData>().GetSolvedMatchData(seed);
    if (!match) {
        Log::Error("There is no stored solution of deal #{} to replay", seed);
        return std::nullopt;
    }
    return CheckStored(*match);
}

bool HasReplayableSolution(int seed) {
    // The answer for the text last asked about. The table asks with every redraw and every offer of the deal in play.
    static std::optional<std::pair<SolvedMatchData, bool>> last;
    std::optional<SolvedMatchData> match = Record<SolvedMatchesData>().GetSolvedMatchData(seed);
    if (!match) return false;
    if (!last || last->first.seed != seed || last->first.solveSteps != match->solveSteps) {
        // Worked out before the match is moved into the cache. A failure is kept too, so a
        // solution that does not pass is not checked and logged again with every redraw.
        const bool passes = CheckStored(*match).has_value();
        last.emplace(std::move(*match), passes);
    }
    return last->second;
}

}  // namespace Solitaire::Spider
