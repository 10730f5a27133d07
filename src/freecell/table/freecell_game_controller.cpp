/*
 * Runs a FreeCell table: it wires the executors and handlers into a game hub, then turns touches
 * into held runs. Actions go through the hub, its handlers queue animations, and the end of an
 * animation calls back here to send the next card home. That loop lives in the game's
 * canAutoMoveCard and success count and in the shared isCascadingHome. A run dropped on a pile
 * starts it; a refused move or a touch on a card of an unlocked pile ends it.
 */
#include "freecell/table/freecell_game_controller.h"

#include "cardgame/pipeline/load_game_action.h"
#include "cardgame/pipeline/save_game_action.h"
#include "cardgame/pipeline/undo_action.h"
#include "freecell/rules/auto_move_card_action.h"
#include "freecell/rules/check_available_moves_action.h"
#include "freecell/rules/check_win_game_action.h"
#include "freecell/rules/drag_card_action.h"
#include "freecell/rules/freecell_types.h"
#include "freecell/rules/freecell_utils.h"
#include "freecell/rules/hint_action.h"
#include "freecell/rules/move_cards_command.h"
#include "freecell/rules/new_game_action.h"
#include "freecell/rules/remap_data_action.h"
#include "freecell/rules/tap_card_action.h"
#include "freecell/table/board_animations.h"
#include "freecell/table/feedback_handlers.h"
#include "freecell/table/win_handlers.h"
#include "shell/config/common_utils.h"

namespace Solitaire::FreeCell {
namespace {

const GameCore::JsonSettings& SaveSettings() {
    return CommonUtils::serializerSettings(FreeCellTypes());
}

}  // namespace

// The base is initialised before the member, so it still gets a full pointer although the
// parameter is moved from afterwards.
FreeCellGameController::FreeCellGameController(std::shared_ptr<FreeCellGameSharedData> sharedData)
    : TableGameController(sharedData), _sharedData(std::move(sharedData)) {}

void FreeCellGameController::OnCreate() {
    _freeCellUserData = &Record<FreeCellUserData>();

    _gameHub = std::make_unique<Solitaire::GameHub<FreeCellGameData>>();
    GameHubBase& hub = *_gameHub;
    Adopt(hub);
    hub.SetControllerData(_sharedData);
    hub.Register<InitGameActionExecutor>();
    hub.Register<NewGameActionExecutor>();
    hub.Register<SaveGameActionExecutor>();
    hub.Register<LoadGameActionExecutor<FreeCellGameData>>();
    hub.Register<UndoActionExecutor>();
    hub.Register<ReMapDataActionExecutor>();
    hub.Register<TapCardActionExecutor>(_sharedData->tableauLock);
    hub.Register<DragCardActionExecutor>();
    hub.Register<CheckAvailableMovesActionExecutor>();
    hub.Register<CheckWinGameActionExecutor>();
    hub.Register<HintActionExecutor>();
    hub.Register<AutoMoveCardActionExecutor>();
    hub.Register<MoveCardsCommandExecutor>();

    hub.Register<NewGameEventHandler>();
    hub.Register<UpdateBoardEventHandler>();
    hub.Register<MoveCardsEventHandler>();
    hub.Register<HintCardsEventHandler>();
    hub.Register<TapCardFailedEventHandler>();
    hub.Register<DragCardsFailEventHandler>();
    hub.Register<UpdateTimeEventHandler>();
    hub.Register<OutOfMovesEventHandler>();
    hub.Register<AbandonGameEventHandler>();
    auto win = std::make_unique<WinGameEventHandler>();
    // The sequence is taken while win still owns the handler; the move below leaves win empty.
    WatchWinSequence(win->Sequence());
    hub.Register(std::move(win));
    hub.Register<TapEventHandler>();
    hub.Register<CheckShowRateEventHandler>();
    hub.Register<GameAssistantEventHandler>();

    hub.OnGameDataChanged.Add({this, [](IGameData&) { SignalHub::Fire<EndTurnSignal>(); }});
    _sharedData->animController.OnAnimationCompleted.Add({this, &FreeCellGameController::OnAnimationCompleted});

    BindTableSignals();
    StartTable();

    // Handlers read the game through the shared data, so it must be set before a load or deal
    // raises the first board event.
    _sharedData->SetGameData(hub.SharedGameData());
    hub.Process<InitGameAction>(_sharedData);
    LoadOrDeal(SaveSettings(), kSaveFileName);
}

// --- Deals

void FreeCellGameController::NewGame(int /*customSeed*/) {
    // Without this, the histories of the previous deal would outlive it.
    _gameHub->ClearHistories();
    ProcessNewGame(FreeCellDeal::RandomSeed(), GameType::Random);
}

void FreeCellGameController::ProcessNewGame(int seed, GameType gameType) {
    _sharedData->isCascadingHome = false;  // the new deal's dimming is its own
    Process(std::make_shared<NewGameAction>(seed, gameType), false);
}

// --- Cards that go home by themselves

void FreeCellGameController::AllowAutoMoveCard(bool allow) {
    // Allowing only raises the flag; the next completed animation does the work. Forbidding also
    // restores normal speed and clears the count.
    FreeCellGameData& game = Game();
    game.canAutoMoveCard = allow;
    if (!allow) {
        _sharedData->animController.SetTimeScale(1);
        // This must read the count before it is cleared. After three cards the assistant is asked
        // again; at 0 nothing left its place, so no new dimming is requested.
        EndCascadeHome(game.numAutoMoveCardSuccess > 0);
        game.numAutoMoveCardSuccess = 0;
    }
}

// The dimming of the cards that stayed waited for the last card to land, behind which it now queues.
void FreeCellGameController::EndCascadeHome(bool anyCardWent) {
    // Touches forbid automatic moves even when no cascade runs, and this keeps them from asking
    // for the dimming again.
    if (!_sharedData->isCascadingHome) return;
    _sharedData->isCascadingHome = false;
    if (anyCardWent) _gameHub->AddEvent(GameAssistantEvent());
}

// Each card that goes up ends in another completion, so the cards keep going one at a time until none may.
void FreeCellGameController::OnAnimationCompleted() {
    FreeCellGameData& game = Game();
    // The player's own move ends here too, and that completion is what sets off the first
    // automatic card.
    if (game.GameState == GameState::NotInitialized || !game.canAutoMoveCard) return;
    if (!_freeCellUserData->enableAutoMoveCards) {
        // Switched off on the way: the cards that went are home, and the rest wait for the setting.
        EndCascadeHome(game.numAutoMoveCardSuccess > 0);
        // canAutoMoveCard stays true, so a later completion can carry on once the setting is back.
        return;
    }

    // Set before the move is processed, because the assistant's handler reads it to choose between
    // undimming the cards gone home and dimming the columns anew.
    _sharedData->isCascadingHome = true;
    const Result result = _gameHub->Process<AutoMoveCardAction>();
    if (!result.isValid) {
        AllowAutoMoveCard(false);
        return;
    }
    game.numAutoMoveCardSuccess += 1;
    // Once the count reaches the threshold, each further success sets the same scale again, until
    // AllowAutoMoveCard(false) puts it back to 1.
    if (game.numAutoMoveCardSuccess >= kAutoMovesBeforeSpeedUp) {
        _sharedData->animController.SetTimeScale(kAutoMoveTimeScale);
    }
}

void FreeCellGameController::OnRunDropped(bool onPile) {
    // A drop that misses changes nothing here: the touch that picked up the run has already
    // forbidden automatic moves.
    if (onPile) AllowAutoMoveCard(true);
}

// --- Touches

void FreeCellGameController::OnTouchBegan(const TouchBeganSignal& signal) {
    if (Game().GameState == GameState::NotInitialized) return;
    const glm::vec2 point = signal.pos;
    const auto [card, pile] = GetTableauCardAtPos(point);
    if (!card) {
        _gameHub->AddEvent(TapEvent(TapTarget::Screen, point));
        return;
    }
    // Checked before the cascade is stopped, so touching a locked pile does not interrupt it.
    if (_sharedData->tableauLock.IsLock(pile->Id())) return;

    // Stops the cascade before a run is held, so that the next completion sends no card home from
    // under the player's finger. A touch on a dimmed card stops it too.
    AllowAutoMoveCard(false);
    // The assistant's dimmed cards cannot move now.
    if (_sharedData->RendererOf(card->id).IsShowCover()) return;
    // Touching the 8 in a run of 9, 8, 7 holds the 8 and the 7.
    HoldRun(FreeCellUtils::GetSubCollectionWithCardId(Game(), card->id, pile, true));
}

const CardCollection* FreeCellGameController::GetTableauAtPos(glm::vec2 point) const {
    for (const auto& [pileId, bound] : _sharedData->tableauBounds) {
        // The first bound hit wins, and the pointer leads into the current game, so it must not be
        // kept across a new deal.
        if (bound.IsHit(point)) return &Game().Pile(pileId);
    }
    return nullptr;
}

// Foundation cards cannot be picked up.
std::pair<const Card*, const CardCollection*> FreeCellGameController::GetTableauCardAtPos(glm::vec2 point) const {
    const CardCollection* pile = GetTableauAtPos(point);
    if (!pile || pile->IsEmpty() || FreeCellConstant::IsFinishedPile(pile->Id())) return {};
    const Card* card = CardUnder(*pile, point);
    // A point can hit a pile's bound but none of its cards; both pointers are then null, so a
    // caller need only test the card.
    return card ? std::pair{card, pile} : std::pair<const Card*, const CardCollection*>{};
}

}  // namespace Solitaire::FreeCell
