/*
 * Connects the player to the Spider rules: it registers the executors and handlers on the game
 * hub, then turns touches, buttons and links into actions and events for it. Set-up ends in a
 * loaded or dealt game, at once or after the difficulty dialog. New games draw their seed from a
 * fixed order of sources that ends in a random one. The paths to a solution meet in ShowSolution,
 * which checks the stored text before anything changes. Queue, tutorial step and options live in
 * SpiderUserData, which is saved when they change here.
 */
#include "spider/table/spider_game_controller.h"

#include "ads/ads_system.h"
#include "cardgame/pipeline/load_game_action.h"
#include "cardgame/pipeline/save_game_action.h"
#include "cardgame/pipeline/undo_action.h"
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
#include "spider/table/replay_solution.h"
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

// The base is initialised first and takes a copy of the pointer; only then is the parameter moved
// into the member, so the base never receives an emptied one.
SpiderGameController::SpiderGameController(std::shared_ptr<SpiderGameSharedData> sharedData)
    : TableGameController(sharedData), _sharedData(std::move(sharedData)) {}

void SpiderGameController::OnCreate() {
    _spiderUserData = &Record<SpiderUserData>();
    _tutorialConfig = &Record<TutorialConfig>();
    _solvedMatchesData = &Record<SolvedMatchesData>();

    _gameHub = std::make_unique<Solitaire::GameHub<SpiderGameData>>();
    GameHubBase& hub = *_gameHub;
    Adopt(hub);
    // The hub gets the shared data before the executors and handlers are registered on it.
    hub.SetControllerData(_sharedData);
    hub.Register<InitGameActionExecutor>();
    hub.Register<NewGameActionExecutor>();
    hub.Register<SaveGameActionExecutor>();
    hub.Register<LoadGameActionExecutor<SpiderGameData>>();
    hub.Register<ReMapDataActionExecutor>();
    hub.Register<UndoActionExecutor>();
    hub.Register<DealCardActionExecutor>();
    // The lock is the one in the shared data that OnTouchBegan also asks, so taps and touches
    // agree on which column is busy.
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
    // The sequence has to be taken from the handler here, since the next line moves the handler
    // into the hub and leaves this pointer empty.
    WatchWinSequence(win->Sequence());
    hub.Register(std::move(win));
    hub.Register<TapEventHandler>();
    hub.Register<CheckShowRateEventHandler>();
    hub.Register<GameAssistantEventHandler>();
    hub.Register<ViewSolutionStartEventHandler>();
    hub.OnGameDataChanged.Add({this, [](IGameData&) { SignalHub::Fire<EndTurnSignal>(); }});

    // A negative number of suits means that no difficulty has been chosen yet, so the game waits
    // for the dialog's answer.
    if (_spiderUserData->numberOfSuit >= 0) {
        SetUpGame();
    } else {
        ShowDifficultyDialog();
    }
    BindTableSignals();
    SignalHub::Bind<ViewMatchSolutionSignal>(
        {this, [this](const ViewMatchSolutionSignal& signal) { ShowSolution(signal.undo); }});
    SignalHub::Bind<DynamicLinkReceivedSignal>(
        {this, [this](const DynamicLinkReceivedSignal&) { CheckDynamiclink(); }});
    // Called once directly, after the signal is bound: a link that arrived earlier is picked up
    // here, and a later one through the signal.
    CheckDynamiclink();
}

void SpiderGameController::ShowDifficultyDialog() {
    SpiderUIController& ui = *_sharedData->uiController;
    ui.SetControlBarVisibility(false);
    SelectDifficultyDialog& dialog = ui.selectDifficultyDialog.Instantiate(&ui.Owner());
    // The answer is stored and saved before SetUpGame, because dealing reads the number of suits,
    // the winnable option and the tutorial step from the same record. Step 0 starts the tutorial
    // deals from the first seed. The signal goes out last, when the set-up has been called.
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
    // The shared data must point at the hub's game data before the first action is processed with
    // it.
    _sharedData->SetGameData(_gameHub->SharedGameData());
    _gameHub->Process<InitGameAction>(_sharedData);
    std::vector<RequestPtr> moreAtTurnEnd;
    // Debug builds also log the board at the end of a turn; in other builds the list stays empty.
    if (Application::IsDebugBuild()) moreAtTurnEnd.push_back(std::make_shared<LogBoardAction>());
    LoadOrDeal(SaveSettings(), kSaveFileName, moreAtTurnEnd);
    StartTable();
}

// --- Seeds

void SpiderGameController::NewGame(int customSeed) {
    // A request that comes before the first game would deal over the difficulty dialog.
    if (!HasGame()) return;
    // Undo steps belong to the old deal and must not be applied to the cards of the next one.
    _gameHub->ClearHistories();

    // A valid seed asked for directly goes first and uses up neither a queued deal nor a tutorial
    // step.
    if (SpiderUtils::IsValidSeed(customSeed)) return ProcessNewGame(customSeed, GameType::Custom);

    if (!_spiderUserData->queueMatches.empty()) {
        const int seed = _spiderUserData->queueMatches.front();
        // Taken out and saved before the deal starts, so a restart does not deal the same queued
        // seed again.
        _spiderUserData->queueMatches.erase(_spiderUserData->queueMatches.begin());
        _spiderUserData->Save(true);
        return ProcessNewGame(seed, GameType::Custom);
    }

    const int step = _spiderUserData->tutorialStep;
    const std::vector<int>& tutorial = _tutorialConfig->GetSeeds(_spiderUserData->numberOfSuit);
    // Both limits apply, the configured number of steps and the seeds that exist for this number
    // of suits. With a limit of 3 and only 2 seeds, steps 0 and 1 deal tutorial games and step 2
    // falls through to a random deal. A negative step skips the tutorial.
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

std::pair<int, bool> SpiderGameController::RandomSeed() {
    const int numberOfSuit = _spiderUserData->numberOfSuit;
    if (_spiderUserData->enableWinnableDeal) {
        // A deal whose solution cannot be shown is not known to be winnable: it leaves the store, and another is drawn.
        for (int draws = _solvedMatchesData->GetMatchCount(numberOfSuit); draws > 0; --draws) {
            // The number of draws is fixed at the count on entry, and each refused deal is
            // removed, so a store full of refused deals is emptied and the loop ends. With 3 deals
            // of which the first two drawn are refused, the third draw returns its seed.
            const int seed = _solvedMatchesData->GetRandomSeed(numberOfSuit);
            // An empty store answers with a seed that is not valid, which ends the drawing and
            // leaves the choice to the clock.
            if (!SpiderUtils::IsValidSeed(seed)) break;
            if (HasReplayableSolution(seed)) return {seed, true};
            Log::Warning("Deal #{} leaves the store of winnable deals", seed);
            _solvedMatchesData->Remove(seed);
            _solvedMatchesData->Save(true);
        }
    }
    const auto withinSecond = static_cast<int>(Clock::LocalTicks() % SpiderUtils::kSeedsPerSuitCount);
    // The number of suits selects a block of seeds and the clock a place in it: for a block size
    // K, two suits give 2K up to 3K - 1. The false says that nothing is known about winning this
    // deal.
    return {numberOfSuit * SpiderUtils::kSeedsPerSuitCount + withinSecond, false};
}

// --- Touches

void SpiderGameController::OnTouchBegan(const TouchBeganSignal& signal) {
    // Touches can arrive before there is a board, and the code below reads the piles straight
    // away.
    if (!HasGame() || Game().GameState == GameState::NotInitialized) return;
    const glm::vec2 point = signal.pos;
    SpiderGameData& data = Game();
    SpiderGameSharedData& shared = *_sharedData;

    // The stock is tested before the columns, so a touch that hits both deals cards.
    for (const CardCollection& stock : data.dealPiles) {
        if (stock.IsEmpty() || !shared.RendererOf(stock.Last().id).IsHitDeal(point)) continue;
        // Dealing reaches across the columns, so one lock anywhere is enough to refuse it. The
        // touch ends here and is not handed on to a column.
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
    // Only the touched column matters for picking up cards; a lock on another one does not stop
    // the player.
    if (shared.tableauLock.IsLock(column->Id())) return;
    HoldRun(SpiderUtils::GetSubCollectionWithCardId(data, card->id, column, true));
}

const CardCollection* SpiderGameController::GetTableauAtPos(glm::vec2 point) const {
    for (const TableauBound& bound : _sharedData->tableauBounds) {
        // The first bound that contains the point wins, so the order of tableauBounds decides
        // where bounds overlap.
        if (bound.IsHit(point)) return &Game().Pile(bound.tableauId);
    }
    return nullptr;
}

std::pair<const Card*, const CardCollection*> SpiderGameController::GetTableauCardAtPos(glm::vec2 point) const {
    const CardCollection* column = GetTableauAtPos(point);
    if (!column) return {};
    const Card* card = CardUnder(*column, point);
    // Card and column are returned together or both null, so callers need to test only the card.
    return card ? std::pair{card, column} : std::pair<const Card*, const CardCollection*>{};
}

// --- Buttons

// Beside the question, a deal with a stored solution that the replay takes offers it for a rewarded ad.
void SpiderGameController::OnNewGameAsked() {
    IAdsSystem* ads = AdsSystem();
    // The ads pointer is tested before it is dereferenced in the last condition, so their order
    // matters. Without an ads system no offer appears beside the question.
    if (HasReplayableSolution(Game().seed) && ads && OffersRewardedSolution(*ads)) {
        _sharedData->uiController->watchAdBottomDialog->Show({this, &SpiderGameController::WatchAdForSolution});
    }
}

void SpiderGameController::OnNewGameAnswered() {
    SpiderWatchAdBottomDialog& offer = *_sharedData->uiController->watchAdBottomDialog;
    // The offer may never have been shown, or may be closed already when the answer comes.
    if (offer.IsShow()) offer.Close();
}

void SpiderGameController::WatchAdForSolution() {
    SpiderUIController& ui = *_sharedData->uiController;
    // Both the question and the offer are closed first, so neither lies over the ad or the
    // solution.
    ui.standardDialog->Close();
    ui.watchAdBottomDialog->Close();
    IAdsSystem* ads = AdsSystem();
    // No ad is asked for a deal already unlocked, and a missing video does not hold the solution
    // back. Otherwise only a completed ad leads to ShowSolution.
    if (Game().unlockSolution || !ads || !ads->CanShowRewardedVideo()) return ShowSolution(false);

    auto callback = std::make_shared<GameCore::AdRewardCallback>();
    callback->OnAdCompleted.Add({this, [this](const GameCore::RewardAdCallbackData&) { ShowSolution(false); }});
    ads->ShowRewardedVideo(kRewardSolution, callback);
}

void SpiderGameController::OnViewSolution() {
    if (!HasGame() || Game().GameState == GameState::NotInitialized) return;
    if (Game().unlockSolution) return ShowSolution(false);
    // The dialog decides whether an ad comes first; this callback runs only when it grants the
    // solution.
    _sharedData->uiController->watchAdDialog->Show({this, [this] { ShowSolution(false); }});
}

void SpiderGameController::ShowSolution(bool isUndo) {
    // The solution comes from a server: one that does not win this very deal leaves the game as it was.
    if (!HasGame() || !HasReplayableSolution(Game().seed)) return;
    // The undo comes after the check, so a refused solution does not cost the player a move.
    if (isUndo) _gameHub->Process<UndoAction>();
    // Set on the game's own data: from now on this deal shows its solution without another ad.
    Game().unlockSolution = true;
    _gameHub->AddEvent(TapEvent(TapTarget::Screen, glm::vec2(0, -Screen::Size().y)));
    _gameHub->AddEvent(ViewSolutionStartEvent());
}

// --- Links

void SpiderGameController::CheckDynamiclink() {
    try {
        auto links = Locator<PendingDynamicLinks>::Instance();
        if (!links) return;
        const auto link = links->TryGet("shareGame", true);
        if (!link) return;

        // A link without a seed throws from at() and ends in the catch below. A seed that is not a
        // number becomes 0 and goes through the same validity test as the others.
        const int seed = Strings::ParseInt(link->parameters.at("seed")).value_or(0);
        auto& queue = _spiderUserData->queueMatches;
        // HasGame comes first because a link can arrive while the difficulty dialog is open and
        // there is no game to compare with.
        const bool isPlaying = HasGame() && Game().seed == seed;
        if (!SpiderUtils::IsValidSeed(seed) || isPlaying || std::ranges::find(queue, seed) != queue.end()) {
            Log::Info("Seed is playing or already in queue");
            return;
        }
        // Added at the back, while NewGame takes from the front, so links are played in the order
        // they came. The running game is left alone.
        queue.push_back(seed);
        _spiderUserData->Save(true);
        _sharedData->uiController->toastNotification->Show(
            fmt::format("#{0}", seed),
            "Custom game will be played on next game\nPlease note that custom game will not count toward your "
            "statistics or earn XP",
            3);
        Log::Info("Add #{0} to queue", seed);
    } catch (...) {
        // A malformed link is logged and dropped here, so it cannot break the set-up in OnCreate,
        // which calls this too.
        Log::Exception(std::current_exception());
    }
}

}  // namespace Solitaire::Spider
