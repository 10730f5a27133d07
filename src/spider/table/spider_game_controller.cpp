#include "spider/table/spider_game_controller.h"

#include "ads/ads_system.h"
#include "cardgame/pipeline/load_game_action.h"
#include "cardgame/pipeline/save_game_action.h"
#include "cardgame/pipeline/undo_action.h"
#include "cardgame/ui/back_key_signal_bus.h"
#include "platform/core/application.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/core/strings.h"
#include "platform/scene/screen.h"
#include "shell/boot/pending_dynamic_links.h"
#include "shell/config/common_utils.h"
#include "shell/prompts/standard_dialog.h"
#include "shell/prompts/toast_notification.h"
#include "spider/rules/check_available_moves_action.h"
#include "spider/rules/check_finished_tableau_action.h"
#include "spider/rules/check_win_game_action.h"
#include "spider/rules/deal_card_action.h"
#include "spider/rules/deal_cards_command.h"
#include "spider/rules/drag_card_action.h"
#include "spider/rules/hint_action.h"
#include "spider/rules/load_test_finish_pile_action.h"
#include "spider/rules/log_board_action.h"
#include "spider/rules/move_cards_command.h"
#include "spider/rules/new_game_action.h"
#include "spider/rules/remap_data_action.h"
#include "spider/rules/reveal_card_command.h"
#include "spider/rules/spider_types.h"
#include "spider/rules/spider_utils.h"
#include "spider/rules/tap_card_action.h"
#include "spider/rules/update_score_command.h"
#include "spider/table/board_animations.h"
#include "spider/table/feedback_handlers.h"
#include "spider/table/replay_game_controller.h"
#include "spider/table/spider_dialogs.h"
#include "spider/table/spider_ui_controller.h"
#include "spider/table/win_handlers.h"

namespace Solitaire::Spider {
namespace {

using GameCore::IAdsSystem;

constexpr const char* kRewardSolution = "reward_solution";

const GameCore::JsonSettings& SaveSettings() {
    return CommonUtils::serializerSettings(SpiderTypes());
}

IAdsSystem* AdsSystem() {
    return Locator<IAdsSystem>::Instance().Get();
}

// Whether the ads system would make the offer: it knows no such placement, or knows it enabled.
bool OffersRewardedSolution(const IAdsSystem& ads) {
    const auto placement = ads.RewardedVideoPlacementInfo(kRewardSolution);
    return !placement || placement->enable;
}

}  // namespace

SpiderGameController::SpiderGameController(std::shared_ptr<SpiderGameSharedData> sharedData)
    : _sharedData(std::move(sharedData)) {}

void SpiderGameController::OnCreate() {
    _spiderUserData = &Record<SpiderUserData>();
    _commonUserData = &Record<CommonUserData>();
    _tutorialConfig = &Record<TutorialConfig>();
    _solvedMatchesData = &Record<SolvedMatchesData>();

    _gameHub = std::make_unique<Solitaire::GameHub<SpiderGameData>>();
    GameHubBase& hub = *_gameHub;
    hub.SetControllerData(_sharedData);
    hub.Register<InitGameActionExecutor>();
    hub.Register<NewGameActionExecutor>();
    hub.Register<SaveGameActionExecutor>();
    hub.Register<LoadGameActionExecutor<SpiderGameData>>();
    hub.Register<ReMapDataActionExecutor>();
    hub.Register<UndoActionExecutor>();
    hub.Register<DealCardActionExecutor>();
    hub.Register<TapCardActionExecutor>(_sharedData->tableauLock);
    hub.Register<DragCardActionExecutor>();
    hub.Register<CheckFinishedTableauActionExecutor>();
    hub.Register<CheckAvailableMovesActionExecutor>();
    hub.Register<CheckWinGameActionExecutor>();
    hub.Register<HintActionExecutor>();
    hub.Register<LoadTestFinishPileActionExecutor>();
    hub.Register<LogBoardActionExecutor>();
    hub.Register<MoveCardsCommandExecutor>();
    hub.Register<DealCardsCommandExecutor>();
    hub.Register<RevealCardCommandExecutor>();
    hub.Register<UpdateScoreCommandExecutor>();

    hub.Register<NewGameEventHandler>();
    hub.Register<UpdateBoardEventHandler>();
    hub.Register<MoveCardsEventHandler>();
    hub.Register<RevealCardEventHandler>();
    hub.Register<DealCardsEventHandler>();
    hub.Register<DealCardFailedEventHandler>();
    hub.Register<HintCardsEventHandler>();
    hub.Register<HintDealCardEventHandler>();
    hub.Register<TapCardFailedEventHandler>();
    hub.Register<DragCardsFailEventHandler>();
    hub.Register<UpdateScoreEventHandler>();
    hub.Register<UpdateTimeEventHandler>();
    hub.Register<OutOfMovesEventHandler>();
    hub.Register<AbandonGameEventHandler>();
    auto win = std::make_unique<WinGameEventHandler>();
    _winHandler = win.get();
    hub.Register(std::move(win));
    hub.Register<TapEventHandler>();
    hub.Register<CheckShowRateEventHandler>();
    hub.Register<GameAssistantEventHandler>();
    hub.Register<ViewSolutionStartEventHandler>();
    hub.OnGameDataChanged.Add({this, [](IGameData&) { SignalHub::Fire<EndTurnSignal>(); }});

    if (_spiderUserData->numberOfSuit >= 0) {
        SetUpGame();
    } else {
        ShowDifficultyDialog();
    }
    BindSignals();
    CheckDynamiclink();
}

void SpiderGameController::OnDestroy() {
    DeviceScreen::OnChanged.Remove({this, &SpiderGameController::OnSreenOrientationChanged});
}

void SpiderGameController::ShowDifficultyDialog() {
    SpiderUIController& ui = *_sharedData->uiController;
    ui.SetControlBarVisibility(false);
    SelectDifficultyDialog& dialog = ui.selectDifficultyDialog.Instantiate(&ui.Owner());
    dialog.Show({this, [this](int numberOfSuit, bool enableWinningDeal, bool enableGameAssistant) {
                     _spiderUserData->enableGameAssistant = enableGameAssistant;
                     _spiderUserData->enableWinnableDeal = enableWinningDeal;
                     _spiderUserData->numberOfSuit = numberOfSuit;
                     _spiderUserData->tutorialStep = 0;
                     _spiderUserData->Save(true);
                     _sharedData->uiController->SetControlBarVisibility(true);
                     SetUpGame();
                     SelectDifficultySignal signal;
                     signal.numberOfSuits = numberOfSuit;
                     signal.enableGameAssistant = enableGameAssistant;
                     SignalHub::Fire(signal);
                 }});
}

void SpiderGameController::SetUpGame() {
    GameHubBase& hub = *_gameHub;
    _sharedData->SetGameData(hub.SharedGameData());
    hub.Process<InitGameAction>(_sharedData);
    const Result load = hub.Process<LoadGameAction>(SaveSettings(), kSaveFileName);

    hub.EnqueueEndTurn(std::make_shared<SaveGameAction>(SaveSettings(), kSaveFileName, true));
    hub.EnqueueEndTurn(std::make_shared<CheckAvailableMovesAction>());
    if (Application::IsDebugBuild()) hub.EnqueueEndTurn(std::make_shared<LogBoardAction>());

    _isGameSetUp = true;
    if (load.isValid) {
        hub.Process<RemapDataAction>();
    } else {
        NewGame(-1);
    }
    StartCoroutine(GameClock());
    _sharedData->animController.Async = true;
    DeviceScreen::OnChanged.Add({this, &SpiderGameController::OnSreenOrientationChanged});
}

void SpiderGameController::BindSignals() {
    SignalHub::Bind<TouchBeganSignal>({this, &SpiderGameController::OnTouchBegan}, true);
    SignalHub::Bind<DragBeganSignal>({this, [this](const DragBeganSignal& s) { OnDragMoved(s.deltaPos); }}, true);
    SignalHub::Bind<DragMovedSignal>({this, [this](const DragMovedSignal& s) { OnDragMoved(s.deltaPos); }});
    SignalHub::Bind<DragEndedSignal>({this, &SpiderGameController::OnDragEnded});
    SignalHub::Bind<TouchEndedSignal>({this, &SpiderGameController::OnCardSelected});
    SignalHub::Bind<TouchCanceledSignal>({this, &SpiderGameController::OnTouchCanceled});
    SignalHub::Bind<UndoRequestSignal>({this, [this](const UndoRequestSignal&) { OnUndoClicked(); }});
    SignalHub::Bind<LayoutDirectionChangedSignal>(
        {this, [this](const LayoutDirectionChangedSignal&) { OnLayoutDirectionChanged(); }});
    SignalHub::Bind<GameAssistantChangedSignal>({this, &SpiderGameController::OnGameAssistantChanged});
    BackKeySignalBus::Bind({this, &SpiderGameController::OnUndoClicked}, 0);
    SignalHub::Bind<NewGameRequestSignal>({this, &SpiderGameController::OnNewGameRequest});
    SignalHub::Bind<ViewMatchSolutionSignal>(
        {this, [this](const ViewMatchSolutionSignal& signal) { ShowSolution(signal.undo); }});
    SignalHub::Bind<BackgroundChangedSignal>(
        {this, [this](const BackgroundChangedSignal&) { OnBackgroundThemeChanged(); }});
    SignalHub::Bind<CardFrontChangedSignal>({this, [this](const CardFrontChangedSignal&) { OnUpdateCardTheme(); }});
    SignalHub::Bind<CardBackChangedSignal>({this, [this](const CardBackChangedSignal&) { OnUpdateCardTheme(); }});
    SignalHub::Bind<DynamicLinkReceivedSignal>(
        {this, [this](const DynamicLinkReceivedSignal&) { CheckDynamiclink(); }});
}

Result SpiderGameController::Process(RequestPtr request, bool checkStartGame) {
    SpiderGameData& data = Data();
    if (checkStartGame && data.GameState != GameState::Playing) data.GameState = GameState::Playing;
    return _gameHub->Process(std::move(request));
}

// --- Seeds

void SpiderGameController::NewGame(int customSeed) {
    // A request that comes before the first game would deal over the difficulty dialog.
    if (!_isGameSetUp) return;
    _gameHub->ClearHistories();

    if (SpiderUtils::IsValidSeed(customSeed)) return ProcessNewGame(customSeed, GameType::Custom);

    if (!_spiderUserData->queueMatches.empty()) {
        const int seed = _spiderUserData->queueMatches.front();
        _spiderUserData->queueMatches.erase(_spiderUserData->queueMatches.begin());
        _spiderUserData->Save(true);
        return ProcessNewGame(seed, GameType::Custom);
    }

    const int step = _spiderUserData->tutorialStep;
    const std::vector<int>& tutorial = _tutorialConfig->GetSeeds(_spiderUserData->numberOfSuit);
    if (step >= 0 && step < _tutorialConfig->tutorialStep && step < std::ssize(tutorial)) {
        _spiderUserData->tutorialStep = step + 1;
        _spiderUserData->Save(true);
        return ProcessNewGame(tutorial[step], GameType::Tutorial);
    }

    const auto [seed, isWinnable] = RandomSeed();
    ProcessNewGame(seed, isWinnable ? GameType::RandomWinnable : GameType::Random);
}

void SpiderGameController::ProcessNewGame(int seed, GameType gameType) {
    Process(std::make_shared<NewGameAction>(seed, gameType), false);
}

std::pair<int, bool> SpiderGameController::RandomSeed() const {
    const int numberOfSuit = _spiderUserData->numberOfSuit;
    if (_spiderUserData->enableWinnableDeal) {
        const int seed = _solvedMatchesData->GetRandomSeed(numberOfSuit);
        if (SpiderUtils::IsValidSeed(seed)) return {seed, true};
    }
    const auto withinSecond = static_cast<int>(Clock::LocalTicks() % SpiderUtils::kSeedsPerSuitCount);
    return {numberOfSuit * SpiderUtils::kSeedsPerSuitCount + withinSecond, false};
}

// --- Touches

void SpiderGameController::OnTouchBegan(const TouchBeganSignal& signal) {
    if (!_isGameSetUp || Data().GameState == GameState::NotInitialized) return;
    const glm::vec2 point = signal.pos;
    SpiderGameData& data = Data();
    SpiderGameSharedData& shared = *_sharedData;

    for (const CardCollection& stock : data.dealPiles) {
        if (stock.IsEmpty() || !shared.RendererOf(stock.Last().id).IsHitDeal(point)) continue;
        if (shared.tableauLock.HasAnyLock()) return;
        _gameHub->AddEvent(TapEvent(TapTarget::DealPile));
        Process(std::make_shared<DealCardAction>(_spiderUserData->enableUnrestrictedDeal), true);
        return;
    }

    const auto [card, column] = GetTableauCardAtPos(point);
    if (!card) {
        _gameHub->AddEvent(TapEvent(TapTarget::Screen, point));
        return;
    }
    if (shared.tableauLock.IsLock(column->Id())) return;

    const SubCardCollection run = SpiderUtils::GetSubCollectionWithCardId(data, card->id, column, true);
    if (run.isSuccess) shared.selectingCardCollection = run;
    _gameHub->AddEvent(TapEvent(TapTarget::Card, run));
}

const CardCollection* SpiderGameController::GetTableauAtPos(glm::vec2 point) const {
    for (const TableauBound& bound : _sharedData->tableauBounds) {
        if (bound.IsHit(point)) return &Data().Pile(bound.tableauId);
    }
    return nullptr;
}

std::pair<const Card*, const CardCollection*> SpiderGameController::GetTableauCardAtPos(glm::vec2 point) const {
    const CardCollection* column = GetTableauAtPos(point);
    if (!column) return {};
    for (int i = column->Count() - 1; i >= 0; --i) {
        const Card& card = column->CardAt(i);
        if (!card.isReveal) break;
        const bool checkUp = i == 0 || !column->CardAt(i - 1).isReveal;
        if (_sharedData->RendererOf(card.id).IsHitExpand(point, checkUp)) return {&card, column};
    }
    return {};
}

void SpiderGameController::OnDragMoved(glm::vec2 delta) {
    if (!_sharedData->selectingCardCollection) return;
    for (const int id : _sharedData->selectingCardCollection->collection) {
        Object& card = _sharedData->RendererOf(id).Owner();
        card.SetPosition(card.Position() + glm::vec3(delta, 0));
    }
}

void SpiderGameController::OnDragEnded(const DragEndedSignal& signal) {
    auto& selection = _sharedData->selectingCardCollection;
    if (!selection) return;
    // A refused drop flies the held run back, so it is let go of only afterwards.
    if (const CardCollection* column = GetTableauAtPos(signal.pos)) {
        Process(std::make_shared<DragCardAction>(*selection, column->Id()), true);
    } else {
        _gameHub->AddEvent(DragCardsFailEvent());
    }
    selection.reset();
}

void SpiderGameController::OnCardSelected(const TouchEndedSignal& /*signal*/) {
    auto& selection = _sharedData->selectingCardCollection;
    if (!selection) return;
    if (_commonUserData->singleTapToMove) {
        // A tap whose target column began to move since the touch went down is refused without a word, and would
        // leave the run lifted.
        const Result result = Process(std::make_shared<TapCardAction>(*selection), true);
        if (!result.isValid && selection && Data().Holds(*selection)) {
            _gameHub->AddEvent(TapEvent(TapTarget::ReleaseCard, *selection));
        }
    } else {
        _gameHub->AddEvent(TapEvent(TapTarget::ReleaseCard, *selection));
    }
    selection.reset();
}

void SpiderGameController::OnTouchCanceled(const TouchCanceledSignal& /*signal*/) {
    auto& selection = _sharedData->selectingCardCollection;
    if (!selection) return;
    _gameHub->AddEvent(DragCardsFailEvent());
    selection.reset();
}

// --- Buttons

void SpiderGameController::OnHintClicked() {
    if (_sharedData->selectingCardCollection || !_isGameSetUp || _sharedData->tableauLock.HasAnyLock()) return;
    const GameState state = Data().GameState;
    if (state == GameState::NotInitialized || state == GameState::Ended) return;
    Process(std::make_shared<HintAction>(), true);
}

void SpiderGameController::OnUndoClicked() {
    if (_sharedData->selectingCardCollection || !_isGameSetUp || Data().GameState != GameState::Playing) return;
    if (_sharedData->animController.IsPlayingAndNotUndoing()) return;
    Process(std::make_shared<UndoAction>(), true);
}

void SpiderGameController::OnNewGameClicked() {
    if (!_isGameSetUp || _sharedData->tableauLock.HasAnyLock()) return;
    // Cards that still jump would be dealt under: the press only finishes the show, as a touch does.
    if (_winHandler && _winHandler->IsAnimationPlaying()) return _winHandler->CompleteAnimation();

    SpiderGameData& data = Data();
    if (data.Version < 2 || data.GameState == GameState::Ended) {
        _gameHub->AddEvent(AbandonGameEvent());
        return NewGame(-1);
    }

    SpiderUIController& ui = *_sharedData->uiController;
    IAdsSystem* ads = AdsSystem();
    if (_solvedMatchesData->Has(data.seed) && ads && OffersRewardedSolution(*ads)) {
        ui.watchAdBottomDialog->Show({this, &SpiderGameController::WatchAdForSolution});
    }

    StandardDialog& dialog = *ui.standardDialog;
    dialog.title = "Warning!";
    dialog.content = data.GameType == GameType::Custom
                         ? "Are you sure you want to quit this game?\nThis custom game will not count toward your "
                           "statistics."
                         : "Quitting the game or restarting counts as a loss in statistics.";
    dialog.buttonAccept = "New Game";
    dialog.buttonCancel = "Cancel";
    const auto closeOffer = [this] {
        SpiderWatchAdBottomDialog& offer = *_sharedData->uiController->watchAdBottomDialog;
        if (offer.IsShow()) offer.Close();
    };
    dialog.Show({.OnAccept = {this,
                              [this, closeOffer] {
                                  _gameHub->AddEvent(AbandonGameEvent());
                                  NewGame(-1);
                                  closeOffer();
                              }},
                 .OnCancel = {this, closeOffer}});
}

void SpiderGameController::WatchAdForSolution() {
    SpiderUIController& ui = *_sharedData->uiController;
    ui.standardDialog->Close();
    ui.watchAdBottomDialog->Close();
    IAdsSystem* ads = AdsSystem();
    if (Data().unlockSolution || !ads || !ads->CanShowRewardedVideo()) return ShowSolution(false);

    auto callback = std::make_shared<GameCore::AdRewardCallback>();
    callback->OnAdCompleted.Add({this, [this](const GameCore::RewardAdCallbackData&) { ShowSolution(false); }});
    ads->ShowRewardedVideo(kRewardSolution, callback);
}

void SpiderGameController::OnViewSolution() {
    if (!_isGameSetUp || Data().GameState == GameState::NotInitialized) return;
    if (Data().unlockSolution) return ShowSolution(false);
    _sharedData->uiController->watchAdDialog->Show({this, [this] { ShowSolution(false); }});
}

void SpiderGameController::ShowSolution(bool isUndo) {
    // The solution comes from a server: one that does not win this very deal leaves the game as it was.
    if (!_isGameSetUp || !SpiderReplayGameController::CanReplay(Data().seed)) return;
    if (isUndo) _gameHub->Process<UndoAction>();
    Data().unlockSolution = true;
    _gameHub->AddEvent(TapEvent(TapTarget::Screen, glm::vec2(0, -Screen::Size().y)));
    _gameHub->AddEvent(ViewSolutionStartEvent());
}

void SpiderGameController::OnNewGameRequest(const NewGameRequestSignal& signal) {
    if (!_isGameSetUp) return;
    NewGame(signal.seed);
    if (signal.isWin) _gameHub->AddEvent(CheckShowRateEvent());
}

// --- Links

void SpiderGameController::CheckDynamiclink() {
    try {
        auto links = Locator<PendingDynamicLinks>::Instance();
        if (!links) return;
        const auto link = links->TryGet("shareGame", true);
        if (!link) return;

        const int seed = Strings::ParseInt(link->parameters.at("seed")).value_or(0);
        auto& queue = _spiderUserData->queueMatches;
        const bool isPlaying = _isGameSetUp && Data().seed == seed;
        if (!SpiderUtils::IsValidSeed(seed) || isPlaying || std::ranges::find(queue, seed) != queue.end()) {
            Log::Info("Seed is playing or already in queue");
            return;
        }
        queue.push_back(seed);
        _spiderUserData->Save(true);
        _sharedData->uiController->toastNotification->Show(
            fmt::format("#{0}", seed),
            "Custom game will be played on next game\nPlease note that custom game will not count toward your "
            "statistics or earn XP",
            3);
        Log::Info("Add #{0} to queue", seed);
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

// --- The clock

Routine SpiderGameController::GameClock() {
    const Platform::WaitForSeconds second(1);
    const Platform::WaitForEndOfFrame endOfFrame;
    while (true) {
        SpiderGameData& data = Data();
        if (data.GameState == GameState::Playing) {
            data.time = std::min(data.time + 1, CardGameData::kLargestCount);
            _gameHub->AddEvent(UpdateTimeEvent(data.time));
            co_await second;
        } else {
            co_await endOfFrame;
        }
    }
}

// --- Changes of look and shape

void SpiderGameController::OnBackgroundThemeChanged() {
    _sharedData->sprBackground->sprite = Locator<ThemeManager>::Instance()->BackgroundTheme().Sprite();
}

void SpiderGameController::OnUpdateCardTheme() {
    if (!_isGameSetUp) return;
    const ThemeManager& themes = *Locator<ThemeManager>::Instance();
    for (const Card& card : Data().cardMap) _sharedData->RendererOf(card.id).UpdateSprites(themes.GetCardSprites(card));
}

void SpiderGameController::OnLayoutDirectionChanged() {
    if (!_isGameSetUp) return;
    _sharedData->visualHelper->UpdateLayoutDirection();
    _gameHub->AddEvent(UpdateBoardEvent());
}

void SpiderGameController::OnSreenOrientationChanged(Orientation /*orientation*/) {
    _sharedData->animController.CompleteAll();
    _sharedData->visualHelper->CalculateLayout();
    _gameHub->AddEvent(TapEvent(TapTarget::Screen, glm::vec2(0, 1)));
    _gameHub->AddEvent(UpdateBoardEvent());
}

void SpiderGameController::OnGameAssistantChanged(const GameAssistantChangedSignal& signal) {
    if (!_isGameSetUp) return;
    if (signal.enable) {
        _gameHub->AddEvent(GameAssistantEvent());
    } else {
        _gameHub->AddEvent(TapEvent(TapTarget::Screen, glm::vec2(0, 0)));
    }
}

}  // namespace Solitaire::Spider
