/*
 * Searches one deal by playing moves on its own hub and undoing those that lead nowhere. Run deals
 * the cards, Search repeats TakeStep until an outcome is reached, and WriteResult puts that
 * outcome into a file's name. The open positions lie on a GameSteps stack whose top must match the
 * hub's game, so a position that is given up goes together with one undo.
 */
#include "spider/solver/spider_solver.h"

#include <fmt/core.h>

#include "cardgame/pipeline/solitaire_serialization_binder.h"
#include "cardgame/pipeline/undo_action.h"
#include "spider/rules/check_finished_tableau_action.h"
#include "spider/rules/check_win_game_action.h"
#include "spider/rules/deal_card_action.h"
#include "spider/rules/deal_cards_command.h"
#include "spider/rules/drag_card_action.h"
#include "spider/rules/log_board_action.h"
#include "spider/rules/move_cards_command.h"
#include "spider/rules/new_game_action.h"
#include "spider/rules/reveal_card_command.h"
#include "spider/rules/spider_types.h"
#include "spider/solver/game_steps.h"
#include "spider/solver/shorten_solution.h"
#include "spider/solver/solver_check_available_moves.h"

namespace Solitaire::Spider {
// Used below only as a template argument, so the declaration is enough.
class SpiderGameSharedData;
}

namespace Solitaire::Spider::Solver {

class SpiderSolver::WinGameEventHandler final : public EventHandler<WinGameEvent, SpiderGameSharedData> {
public:
    explicit WinGameEventHandler(std::function<void()> onAction) : _onAction(std::move(onAction)) {}

private:
    void Handle(const WinGameEvent&) override { _onAction(); }

    std::function<void()> _onAction;
};

SpiderSolver::SpiderSolver(int seed, Files::Path saveFolder, int maxStep)
    : seed(seed), _saveFolder(std::move(saveFolder)), _maxStep(maxStep) {
    // The first use fills the type registry, which is the main thread's to change.
    serializerSettings();

    // There is no executor for the score, so its commands are passed over and stay out of the solution.
    _gameHub.Register<NewGameActionExecutor>();
    _gameHub.Register<UndoActionExecutor>(UndoActionExecutor::Mode::Silent);
    _gameHub.Register<DealCardActionExecutor>();
    _gameHub.Register<DragCardActionExecutor>();
    _gameHub.Register<CheckFinishedTableauActionExecutor>();
    _gameHub.Register<SolverCheckAvailableMovesActionExecutor>();
    _gameHub.Register<CheckWinGameActionExecutor>();
    _gameHub.Register<LogBoardActionExecutor>();
    _gameHub.Register<MoveCardsCommandExecutor>();
    _gameHub.Register<DealCardsCommandExecutor>();
    _gameHub.Register<RevealCardCommandExecutor>();
}

SpiderSolver::Outcome SpiderSolver::Run(const std::stop_token& stop) {
    // The handler just sets a flag, which Search reads before its next step, so the winning move
    // is processed to its end first.
    _gameHub.Register<WinGameEventHandler>([this] { _isWon = true; });
    _gameHub.Process<NewGameAction>(seed, GameType::Random);

    const Outcome outcome = Search(stop);
    if (outcome != Outcome::Stopped) WriteResult(outcome);
    return outcome;
}

SpiderSolver::Outcome SpiderSolver::Search(const std::stop_token& stop) {
    GameSteps path;
    path.CaptureGameStep(_gameHub);
    isRunning = true;

    for (int64_t steps = 0; steps < _maxStep; ++steps) {
        if (_isWon) return Outcome::Won;
        if (path.empty()) return Outcome::Exhausted;
        if (stop.stop_requested()) return Outcome::Stopped;

        TakeStep(path);
        // Relaxed order is enough: a display on another thread shows these numbers and reads no
        // other data on the strength of them.
        step.store(steps + 1, std::memory_order_relaxed);
        completedRuns.store(_gameHub.GameData().TotalFinishedPile(), std::memory_order_relaxed);
    }
    return Outcome::OutOfSteps;
}

// Tries the best move that is left here, or backs up when there is none.
void SpiderSolver::TakeStep(GameSteps& path) {
    // Say a position has moves A and B, and A leads to a dead end: one step plays A, the next pops
    // the dead end, undoes A and drops it, and the third plays B. Backing up thus counts towards
    // the step limit too.
    if (path.back().potentialMoves.empty()) {
        path.pop_back();
    } else {
        Play(*path.back().potentialMoves.front());
        // The move stays in front while its branch is explored. If CaptureGameStep returns false,
        // the move is undone and dropped at once.
        if (path.CaptureGameStep(_gameHub)) return;
    }

    _gameHub.Process<UndoAction>();
    // Giving up the first position leaves the path empty, which Search reports as exhausted.
    if (!path.empty()) path.back().DropFirstMove();
}

void SpiderSolver::Play(const IHintEvent& move) {
    if (const auto* drag = As<HintCardsEvent>(move)) {
        _gameHub.Process<DragCardAction>(drag->subCardCollection, drag->toTableauId);
    } else {
        // Any hint that is not a HintCardsEvent is taken for a deal.
        _gameHub.Process<DealCardAction>();
    }
}

void SpiderSolver::WriteResult(Outcome outcome) {
    if (outcome != Outcome::Won) {
        const char marker = outcome == Outcome::Exhausted ? '~' : '_';
        const Files::Path file = CreateSubFolder() / fmt::format("{}{}_0_{}.json", marker, seed, step.load());
        Files::Write(file, "");
        // Set after the write, so that a failed write leaves it empty.
        _resultFile = file;
        return;
    }

    std::vector<UndoStep>& solution = _gameHub.GameData().EventHistories;
    // Works on the hub's own history in place, so the name below counts the moves that are left,
    // and Hub() shows the shortened history afterwards.
    ShortenSolution(solution);
    const Files::Path file = CreateSubFolder() / fmt::format("{}_{}_{}.json", seed, solution.size(), step.load());
    Files::Write(file, GameCore::ToJson(solution, serializerSettings()));
    _resultFile = file;
}

Files::Path SpiderSolver::CreateSubFolder() const {
    const std::string digits = std::to_string(seed);
    if (digits.size() < 3) throw std::invalid_argument(fmt::format("Seed {} has fewer than three digits", seed));

    const Files::Path folder = _saveFolder / digits.substr(0, 3);
    Files::CreateFolder(folder);
    return folder;
}

const GameCore::JsonSettings& SpiderSolver::serializerSettings() {
    static const GameCore::JsonSettings kSettings = GameFileSettings(SpiderTypes());
    return kSettings;
}

}  // namespace Solitaire::Spider::Solver
