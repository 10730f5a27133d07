/*
 * Plays a list of solution steps on a private hub, one step a turn. Deal hands the hub's game to
 * the shared data and sets up the cards; Next and Previous then move through the steps, with
 * _undoable as both the count of steps played and the record of what can be taken back. Next,
 * Previous and Redraw throw before Deal.
 */
#include "spider/table/replay_board.h"

#include <stdexcept>

#include "cardgame/pipeline/undo_action.h"
#include "spider/rules/deal_card_action.h"
#include "spider/rules/deal_cards_command.h"
#include "spider/rules/move_cards_command.h"
#include "spider/rules/new_game_action.h"
#include "spider/rules/reveal_card_command.h"
#include "spider/table/spider_game_shared_data.h"

namespace Solitaire::Spider {

ReplayBoard::ReplayBoard(std::shared_ptr<SpiderGameSharedData> sharedData, ReplaySteps steps,
                         const Presentation& presentation)
    : _sharedData(std::move(sharedData)), _steps(std::move(steps)) {
    _gameHub.SetControllerData(_sharedData);

    // No end-of-turn requests: nothing of a replay is saved, and it needs no hints.
    _gameHub.Register<NewGameActionExecutor>();
    _gameHub.Register<UndoActionExecutor>();
    _gameHub.Register<DealCardActionExecutor>();
    _gameHub.Register<ReplayGameStepActionExecutor>();
    _gameHub.Register<MoveCardsCommandExecutor>();
    _gameHub.Register<DealCardsCommandExecutor>();
    _gameHub.Register<RevealCardCommandExecutor>();
    if (presentation) presentation(_gameHub);
}

void ReplayBoard::Deal(int seed) {
    if (_hasDealt) throw std::logic_error("The replay has dealt already");
    _sharedData->SetGameData(_gameHub.SharedGameData());
    _gameHub.Process<InitGameAction>(_sharedData);
    // The same game type as the scratch table of CheckSolution, so the steps meet the deal they
    // were checked on.
    _gameHub.Process<NewGameAction>(seed, GameType::RandomWinnable);
    _hasDealt = true;
}

void ReplayBoard::Next() {
    RequireDeal();
    if (PlayedSteps() >= StepCount()) return;

    const size_t undoSteps = _gameHub.GameData().EventHistories.size();
    // The entry goes in first, so its index is that of the step: with 3 played the size becomes 4
    // and _steps[3] runs. It turns true if the undo history grew, say from 3 entries to 4.
    _undoable.push_back(false);
    _gameHub.Process(_steps[_undoable.size() - 1]);
    _undoable.back() = _gameHub.GameData().EventHistories.size() > undoSteps;
}

void ReplayBoard::Previous() {
    RequireDeal();
    if (_undoable.empty()) return;

    // A step without commands left nothing to take back, and an undo would take the step before it.
    const bool isUndoable = _undoable.back();
    _undoable.pop_back();
    if (isUndoable) _gameHub.Process<UndoAction>();
}

void ReplayBoard::Redraw() {
    RequireDeal();
    _gameHub.AddEvent(UpdateBoardEvent());
}

void ReplayBoard::RequireDeal() const {
    if (!_hasDealt) throw std::logic_error("The replay has not dealt yet");
}

}  // namespace Solitaire::Spider
