#include "table/table_game_controller.h"

#include <algorithm>

#include "cardgame/pipeline/game_actions.h"
#include "cardgame/pipeline/hint_action.h"
#include "cardgame/pipeline/load_game_action.h"
#include "cardgame/pipeline/save_game_action.h"
#include "cardgame/pipeline/tap_card_action.h"
#include "cardgame/pipeline/undo_action.h"
#include "cardgame/ui/back_key_signal_bus.h"
#include "cardgame/ui/base_ui_controller.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "shell/prompts/standard_dialog.h"

namespace Solitaire {

void TableGameController::OnDestroy() {
    DeviceScreen::OnChanged.Remove({this, &TableGameController::OnSreenOrientationChanged});
}

void TableGameController::OnPause(bool isPaused) {
    // A second that was under way when the game paused is not counted: the clock starts again when the game goes on.
    _clockedGame = nullptr;
    if (!isPaused || !_isGameSetUp) return;
    // The same request as at the end of a turn, to the same file.
    for (const RequestPtr& request : _hub->EndTurnRequests()) {
        const auto* save = As<SaveGameAction>(*request);
        if (!save) continue;
        try {
            SaveGameBetweenTurns(_hub->Data(), *save);
        } catch (const std::exception& error) {
            Log::Warning("{}; the game is kept as it was at its last move", error.what());
        }
    }
}

void TableGameController::LoadOrDeal(const GameCore::JsonSettings& saveSettings, const std::string& saveFileName,
                                     const std::vector<RequestPtr>& moreAtTurnEnd) {
    const Result load = _hub->Process<LoadGameAction>(saveSettings, saveFileName);
    // Empty during the load itself: the first turn that changes the game, the deal or the re-binding, saves it.
    _hub->EnqueueEndTurn(std::make_shared<SaveGameAction>(saveSettings, saveFileName, true));
    _hub->EnqueueEndTurn(std::make_shared<CheckAvailableMovesAction>());
    for (const RequestPtr& request : moreAtTurnEnd) _hub->EnqueueEndTurn(request);

    SetGameReady();
    if (load.isValid) {
        _hub->Process<RemapDataAction>();
    } else {
        NewGame(-1);
    }
}

void TableGameController::BindTableSignals() {
    SignalHub::Bind<TouchBeganSignal>({this, [this](const TouchBeganSignal& s) { OnTouchBegan(s); }}, true);
    SignalHub::Bind<DragBeganSignal>({this, [this](const DragBeganSignal& s) { OnDragMoved(s.deltaPos); }}, true);
    SignalHub::Bind<DragMovedSignal>({this, [this](const DragMovedSignal& s) { OnDragMoved(s.deltaPos); }});
    SignalHub::Bind<DragEndedSignal>({this, &TableGameController::OnDragEnded});
    SignalHub::Bind<TouchEndedSignal>({this, &TableGameController::OnCardSelected});
    SignalHub::Bind<TouchCanceledSignal>({this, &TableGameController::OnTouchCanceled});
    SignalHub::Bind<UndoRequestSignal>({this, [this](const UndoRequestSignal&) { OnUndoClicked(); }});
    SignalHub::Bind<LayoutDirectionChangedSignal>(
        {this, [this](const LayoutDirectionChangedSignal&) { OnLayoutDirectionChanged(); }});
    SignalHub::Bind<GameAssistantChangedSignal>({this, &TableGameController::OnGameAssistantChanged});
    BackKeySignalBus::Bind({this, &TableGameController::OnUndoClicked}, 0);
    SignalHub::Bind<NewGameRequestSignal>({this, &TableGameController::OnNewGameRequest});
    SignalHub::Bind<BackgroundChangedSignal>(
        {this, [this](const BackgroundChangedSignal&) { OnBackgroundThemeChanged(); }});
    SignalHub::Bind<CardFrontChangedSignal>({this, [this](const CardFrontChangedSignal&) { OnUpdateCardTheme(); }});
    SignalHub::Bind<CardBackChangedSignal>({this, [this](const CardBackChangedSignal&) { OnUpdateCardTheme(); }});
}

void TableGameController::StartTable() {
    StartCoroutine(GameClock());
    _tableData->animController.Async = true;
    DeviceScreen::OnChanged.Add({this, &TableGameController::OnSreenOrientationChanged});
}

Result TableGameController::Process(RequestPtr request, bool checkStartGame) {
    CardGameData& data = Data();
    if (checkStartGame && data.GameState != GameState::Playing) data.GameState = GameState::Playing;
    return _hub->Process(std::move(request));
}

bool TableGameController::IsStill() const {
    return _isGameSetUp && !_tableData->selectingCardCollection && !_tableData->tableauLock.HasAnyLock() &&
           !_tableData->animController.IsPlaying() && !IsWinAnimationPlaying();
}

Result TableGameController::PlayMove(const HintScoreData& move) {
    return Process(std::make_shared<DragCardAction>(move.subCardCollection, move.toCollectionId), true);
}

// --- Touches

const Card* TableGameController::CardUnder(const CardCollection& pile, glm::vec2 point) const {
    for (int i = pile.Count() - 1; i >= 0; --i) {
        const Card& card = pile.CardAt(i);
        if (!card.isReveal) break;
        // The lowest face-up card takes touches above its visible strip too, where the cards under it hide.
        const bool checkUp = i == 0 || !pile.CardAt(i - 1).isReveal;
        if (_tableData->RendererOf(card.id).IsHitExpand(point, checkUp)) return &card;
    }
    return nullptr;
}

void TableGameController::HoldRun(const SubCardCollection& run) {
    if (run.isSuccess) _tableData->selectingCardCollection = run;
    _hub->AddEvent(TapEvent(TapTarget::Card, run));
}

void TableGameController::OnDragMoved(glm::vec2 delta) {
    if (!_tableData->selectingCardCollection) return;
    for (const int id : _tableData->selectingCardCollection->collection) {
        Object& card = _tableData->RendererOf(id).Owner();
        card.SetPosition(card.Position() + glm::vec3(delta, 0));
    }
}

void TableGameController::OnDragEnded(const DragEndedSignal& signal) {
    auto& selection = _tableData->selectingCardCollection;
    if (!selection) return;
    // A refused drop flies the held run back, so it is let go of only afterwards.
    const CardCollection* pile = GetTableauAtPos(signal.pos);
    if (pile) {
        Process(std::make_shared<DragCardAction>(*selection, pile->Id()), true);
    } else {
        _hub->AddEvent(DragCardsFailEvent());
    }
    selection.reset();
    OnRunDropped(pile != nullptr);
}

void TableGameController::OnCardSelected(const TouchEndedSignal& /*signal*/) {
    auto& selection = _tableData->selectingCardCollection;
    if (selection) {
        if (_commonUserData->singleTapToMove) {
            // A tap whose target pile began to move since the touch went down is refused without a word, and would
            // leave the run lifted.
            const Result result = Process(std::make_shared<TapCardAction>(*selection), true);
            if (!result.isValid && selection && Data().Holds(*selection)) {
                _hub->AddEvent(TapEvent(TapTarget::ReleaseCard, *selection));
            }
        } else {
            _hub->AddEvent(TapEvent(TapTarget::ReleaseCard, *selection));
        }
        selection.reset();
    }
    OnTouchFinished();
}

void TableGameController::OnTouchCanceled(const TouchCanceledSignal& /*signal*/) {
    auto& selection = _tableData->selectingCardCollection;
    if (!selection) return;
    _hub->AddEvent(DragCardsFailEvent());
    selection.reset();
}

// --- Buttons

void TableGameController::OnHintClicked() {
    if (_tableData->selectingCardCollection || !_isGameSetUp || _tableData->tableauLock.HasAnyLock()) return;
    const GameState state = Data().GameState;
    if (state == GameState::NotInitialized || state == GameState::Ended) return;
    OnPlayerTakesOver();
    Process(std::make_shared<HintAction>(), true);
}

void TableGameController::OnUndoClicked() {
    if (_tableData->selectingCardCollection || !_isGameSetUp || Data().GameState != GameState::Playing) return;
    if (_tableData->animController.IsPlayingAndNotUndoing()) return;
    OnPlayerTakesOver();
    Process(std::make_shared<UndoAction>(), true);
}

void TableGameController::OnNewGameClicked() {
    if (!_isGameSetUp || _tableData->tableauLock.HasAnyLock()) return;
    // Cards that still jump would be dealt under: the press only finishes the show, as a touch does.
    if (_winSequence && _winSequence->IsPlaying()) return _winSequence->Complete();

    const CardGameData& data = Data();
    if (data.Version < 2 || data.GameState == GameState::Ended) return GiveUpAndDeal();
    OnNewGameAsked();
    AskNewGame();
}

void TableGameController::AskNewGame() {
    StandardDialog& dialog = *_tableData->Interface()->standardDialog;
    dialog.title = "Warning!";
    dialog.content = Data().GameType == GameType::Custom
                         ? "Are you sure you want to quit this game?\nThis custom game will not count toward your "
                           "statistics."
                         : "Quitting the game or restarting counts as a loss in statistics.";
    dialog.buttonAccept = "New Game";
    dialog.buttonCancel = "Cancel";
    dialog.Show({.OnAccept = {this,
                              [this] {
                                  GiveUpAndDeal();
                                  OnNewGameAnswered();
                              }},
                 .OnCancel = {this, [this] { OnNewGameAnswered(); }}});
}

// The abandon handler decides what giving the game up costs.
void TableGameController::GiveUpAndDeal() {
    _hub->AddEvent(AbandonGameEvent());
    NewGame(-1);
}

void TableGameController::OnNewGameRequest(const NewGameRequestSignal& signal) {
    if (!_isGameSetUp) return;
    NewGame(signal.seed);
    if (signal.isWin) _hub->AddEvent(CheckShowRateEvent());
}

// --- The clock

// A second counts once it has been played, the first after a start, a deal or a resume too, so that neither a start
// nor a pause adds one that nobody played. Each second follows on from the one before, however late the frame that
// counts it.
Routine TableGameController::GameClock() {
    // Before the frame is drawn, so that it shows the second it counts; a game that starts playing later in a frame
    // starts its clock in the next.
    const Platform::WaitForAnyFrame nextFrame;
    while (true) {
        CardGameData& data = Data();
        if (data.GameState != GameState::Playing) {
            _clockedGame = nullptr;
        } else if (_clockedGame != &data) {
            _clockedGame = &data;
            _secondPlayedAt = Clock::Time() + 1;
        } else if (Clock::Time() >= _secondPlayedAt) {
            data.time = std::min(data.time + 1, CardGameData::kLargestCount);
            _hub->AddEvent(UpdateTimeEvent(data.time));
            _secondPlayedAt += 1;
        }
        if (_clockedGame) Clock::WakeBy(_secondPlayedAt);
        co_await nextFrame;
    }
}

// --- Changes of look and shape

void TableGameController::OnBackgroundThemeChanged() {
    _tableData->sprBackground->sprite = Locator<ThemeManager>::Instance()->BackgroundTheme().Sprite();
}

void TableGameController::OnUpdateCardTheme() {
    if (!_isGameSetUp) return;
    const ThemeManager& themes = *Locator<ThemeManager>::Instance();
    for (const Card& card : Data().cardMap) _tableData->RendererOf(card.id).UpdateSprites(themes.GetCardSprites(card));
}

void TableGameController::OnLayoutDirectionChanged() {
    if (!_isGameSetUp) return;
    _tableData->UpdateLayoutDirection();
    _hub->AddEvent(UpdateBoardEvent());
}

void TableGameController::OnSreenOrientationChanged(Orientation /*orientation*/) {
    _tableData->animController.CompleteAll();
    _tableData->CalculateLayout();
    _hub->AddEvent(TapEvent(TapTarget::Screen, glm::vec2(0, 1)));
    _hub->AddEvent(UpdateBoardEvent());
}

void TableGameController::OnGameAssistantChanged(const GameAssistantChangedSignal& signal) {
    if (!_isGameSetUp) return;
    if (signal.enable) {
        _hub->AddEvent(GameAssistantEvent());
    } else {
        _hub->AddEvent(TapEvent(TapTarget::Screen, glm::vec2(0, 0)));
    }
}

}  // namespace Solitaire
