/*
 * Runs the replay screen from its button bar to its own destruction. Build makes the bar and the
 * controller; StartReplay checks the stored solution, and Opening slides the bar in, makes the
 * ReplayBoard and starts StepLoop, which deals and then plays a step whenever the replay is
 * neither paused nor animating. The buttons act on that same board, and _isClosing shuts them off
 * once an end has begun. The replay ends through Closing, or through CloseUnopened if there was
 * nothing to play, and both call OnClose before the object destroys itself.
 */
#include "spider/table/replay_game_controller.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "cardgame/ui/asset_file.h"
#include "cardgame/ui/back_key_signal_bus.h"
#include "cardgame/ui/slide.h"
#include "cardgame/ui/widgets.h"
#include "platform/core/log.h"
#include "shell/layout/universal_ui.h"
#include "spider/table/board_animations.h"
#include "spider/table/spider_ui_controller.h"
#include "table/hud.h"

namespace Solitaire::Spider {
namespace {

using Platform::WaitForEndOfAnyFrame;
using Platform::WaitForEndOfFrame;
using Platform::WaitForNextFrame;
using Platform::WaitForSeconds;

constexpr int kCanvasOrder = 5;         // in front of the table's interface, behind its toasts
constexpr int kBackKeyPriority = -10;   // ahead of the table's dialogs, sheets and game
constexpr float kBarOutOfSight = -500;  // where the bar waits for its first layout
constexpr float kBarWait = 0.5f;
constexpr float kBarSlideTime = 0.25f;
constexpr float kDealTime = 1.5f;
// Longer than kBarSlideTime, so the bar has slid out before Closing destroys it.
constexpr float kCloseTime = 0.5f;

struct ReplayConfig {
    void MapFields(GameCore::JsonNode& json) { json.Field("speeds", speeds); }

    std::vector<SpiderReplayGameController::SpeedConfig> speeds;
};

std::vector<SpiderReplayGameController::SpeedConfig> LoadSpeeds() {
    auto config = GameCore::LoadAsset<ReplayConfig>("replay.json");
    // OnSpeed takes its index modulo the number of speeds and Speed() reads an entry at once, so
    // an empty list cannot be let through.
    if (config.speeds.empty()) throw std::runtime_error("replay.json: the replay needs at least one speed");
    // A member of a local is not moved by a plain return, so without std::move the list would be
    // copied.
    return std::move(config.speeds);
}

// The table's own animations, on the replay's cards.
void ShowWithBoardAnimations(IGameHub& hub) {
    // Answers the InitGameAction that ReplayBoard::Deal sends first; the board registers no
    // executor for it itself.
    hub.Register<InitGameActionExecutor>();
    auto newGame = std::make_unique<NewGameEventHandler>();
    newGame->isReplay = true;
    hub.Register(std::move(newGame));
    hub.Register<UpdateBoardEventHandler>();
    hub.Register<MoveCardsEventHandler>();
    hub.Register<RevealCardEventHandler>();
    hub.Register<DealCardsEventHandler>();
}

UI::Image& IconOf(UI::Button& button) {
    for (const auto& child : button.Owner().Children()) {
        if (auto* icon = child->Find<UI::Image>()) return *icon;
    }
    throw std::logic_error("The button has no icon");
}

}  // namespace

void SpiderReplayGameController::SpeedConfig::MapFields(GameCore::JsonNode& json) {
    json.Field("multipler", multipler, 1, 100);
    json.Field("waitTimeBeforeRunAction", waitTimeBeforeRunAction, 0.f, 10.f);
    // The lower bound is above zero: at 0 an animation would not get to its end, and StepLoop
    // waits for the queue to be idle.
    json.Field("animationTimeScale", animationTimeScale, 0.01f, 100.f);
}

SpiderReplayGameController& SpiderReplayGameController::Build(Object& root) {
    using namespace Widgets;

    GameCore::UniversalUI::UniversalUI::AddCanvas(root, kCanvasOrder);

    // Over the whole screen, behind the bar: no touch gets through to the table or to its interface.
    Box(root, "Touch guard").Add<UI::Image>(Sprite(), Platform::kClear).raycastTarget = true;

    Object& bar = BuildButtonBar(root, "Replay bar");
    const CaptionedButton previous = BarButton(bar, "replay_previous", "Previous", "step_back");
    const CaptionedButton play = BarButton(bar, "replay_play", "Play", "play");
    const CaptionedButton next = BarButton(bar, "replay_next", "Next", "step_forward");
    const CaptionedButton speed = BarButton(bar, "replay_speed", "", "speed");
    const CaptionedButton quit = BarButton(bar, "replay_quit", "Quit", "close");

    auto& replay = root.Add<SpiderReplayGameController>(LoadSpeeds());
    replay.canvas = root.Find<UI::Canvas>();
    replay._rtBottomBar = &RectOf(bar);
    replay._imagePlay = &IconOf(play.button);
    replay._textPlay = &play.caption;
    replay._textSpeed = &speed.caption;
    replay._sprPlay = Sprite::Load("icons/play");
    replay._sprPause = Sprite::Load("icons/pause");

    previous.button.onClick.Add({&replay, &SpiderReplayGameController::OnPrev});
    play.button.onClick.Add({&replay, &SpiderReplayGameController::OnPlayPause});
    next.button.onClick.Add({&replay, &SpiderReplayGameController::OnNext});
    speed.button.onClick.Add({&replay, &SpiderReplayGameController::OnSpeed});
    quit.button.onClick.Add({&replay, &SpiderReplayGameController::OnQuit});
    for (const CaptionedButton& each : {previous, play, next, speed, quit}) replay._buttons.emplace_back(&each.button);

    replay.SetButtonsInteractable(false);
    replay.ShowSpeed();
    replay.SetPlaying(false);
    return replay;
}

SpiderReplayGameController::SpiderReplayGameController(std::vector<SpeedConfig> speedConfigs)
    : presentation(ShowWithBoardAnimations), _speedConfigs(std::move(speedConfigs)) {
    if (_speedConfigs.empty()) throw std::invalid_argument("The replay needs at least one speed");
}

void SpiderReplayGameController::StartReplay(int seed, const SpiderGameSharedData& tableSharedData) {
    // The flag is set even if the rest fails, so a controller is good for a single start.
    if (std::exchange(_hasStarted, true)) throw std::logic_error("The replay has been started already");
    _seed = seed;

    // The replay's own lists, locks and animation queue, around the table's layout, templates and interface.
    _sharedData = std::make_shared<SpiderGameSharedData>();
    // playingCardRoot and cardPlaceHolderRoot are not taken over: Closing destroys those of
    // _sharedData, and the table's cards would go with them.
    _sharedData->visualHelper = tableSharedData.visualHelper;
    _sharedData->sprBackground = tableSharedData.sprBackground;
    _sharedData->cardRendererTemplate = tableSharedData.cardRendererTemplate;
    _sharedData->columnPlaceholderTemplate = tableSharedData.columnPlaceholderTemplate;
    _sharedData->finishPileEffectTemplate = tableSharedData.finishPileEffectTemplate;
    _sharedData->uiController = tableSharedData.uiController;
    _sharedData->themeManager = tableSharedData.themeManager;

    // From now on the back key is the replay's, also while it opens or closes.
    BackKeySignalBus::Bind({this, &SpiderReplayGameController::OnBackKeyPressed}, kBackKeyPriority);

    std::optional<ReplaySteps> steps = LoadCheckedSolution(seed);
    if (!steps) {
        _isClosing = true;
        StartCoroutine(CloseUnopened());
        return;
    }
    _actionSteps = std::move(*steps);
    WithdrawTableInterface();
    StartCoroutine(Opening());
}

Routine SpiderReplayGameController::Opening() {
    UI::RectTransform& bar = *_rtBottomBar;
    // The bar's height is measured only after a frame, so it waits far below first. Measured at
    // 160, say, it is then put at -160, just under its place, and slides up to 0.
    bar.anchoredPosition.y = kBarOutOfSight;
    co_await WaitForNextFrame();

    bar.anchoredPosition.y = -bar.MeasureSize().y;
    co_await WaitForSeconds(kBarWait);
    Slide(bar, 0, kBarSlideTime);
    co_await WaitForSeconds(kBarSlideTime);

    // The steps move into the board, so from here on their number comes from the board and
    // _actionSteps is not to be read.
    _board = std::make_unique<ReplayBoard>(_sharedData, std::move(_actionSteps), presentation);
    DeviceScreen::OnChanged.Add({this, &SpiderReplayGameController::OnScreenOrientationChanged});
    SetPlaying(_isPlaying);
    _replayRoutine = StartCoroutine(StepLoop());
    // Every step in one line, so that a step never starts over the last one's animation.
    _sharedData->animController.Async = false;
}

Routine SpiderReplayGameController::StepLoop() {
    try {
        _board->Deal(_seed);
    } catch (...) {
        // The buttons wait for the deal, so without one the replay would hold the screen and the back key for good.
        Log::Exception(std::current_exception());
        _isClosing = true;
        StartCoroutine(Closing());
        co_return;
    }
    SetButtonsInteractable(true);
    SetPlaying(true);
    co_await WaitForSeconds(kDealTime);

    // After the last step it goes on waiting: only quitting ends it.
    while (true) {
        // Paused, it waits for a touch, which brings a frame of its own.
        if (!_isPlaying) {
            co_await WaitForEndOfAnyFrame();
            continue;
        }
        // A step's wait and its animation run side by side: with a wait of 0.5 seconds, an
        // animation of 0.3 leaves the next step at about 0.5, one of 0.8 at about 0.8. A pause
        // during either is noticed before the next step.
        if (_sharedData->animController.IsPlaying()) {
            co_await WaitForEndOfFrame();
            continue;
        }
        _board->Next();
        co_await WaitForSeconds(Speed().waitTimeBeforeRunAction);
    }
}

void SpiderReplayGameController::OnPlayPause() {
    if (AcceptsButtons()) SetPlaying(!_isPlaying);
}

void SpiderReplayGameController::OnNext() {
    if (!AcceptsButtons()) return;
    _board->Next();
    // A step by hand stops the automatic play, so the player stays where the button took them.
    SetPlaying(false);
}

void SpiderReplayGameController::OnPrev() {
    if (!AcceptsButtons()) return;
    _board->Previous();
    // Without the pause StepLoop would soon play the step just taken back once more.
    SetPlaying(false);
}

void SpiderReplayGameController::OnSpeed() {
    if (!AcceptsButtons()) return;
    // Wraps round: with three speeds the index goes 0, 1, 2, 0.
    _speedIndex = (_speedIndex + 1) % static_cast<int>(_speedConfigs.size());
    ShowSpeed();
    _sharedData->animController.SetTimeScale(Speed().animationTimeScale);
}

void SpiderReplayGameController::OnQuit() {
    if (!AcceptsButtons()) return;
    // Set before the rest, so that a second press or the back key, which also ends up here, no
    // longer passes AcceptsButtons.
    _isClosing = true;
    SetButtonsInteractable(false);
    _sharedData->animController.CompleteAll();
    // Closing runs as a routine of its own, so the step loop can be stopped without stopping it,
    // and no step is played on cards about to be destroyed.
    _replayRoutine.Stop();
    StartCoroutine(Closing());
}

void SpiderReplayGameController::SetPlaying(bool isPlaying) {
    _isPlaying = isPlaying;
    _imagePlay->sprite = isPlaying ? _sprPause : _sprPlay;
    _textPlay->SetText(isPlaying ? "Pause" : "Play");
}

Routine SpiderReplayGameController::Closing() {
    DeviceScreen::OnChanged.Remove({this, &SpiderReplayGameController::OnScreenOrientationChanged});
    // Before the roots go, or a tween still running would work on destroyed cards.
    StopOwnAnimations();
    UI::RectTransform& bar = *_rtBottomBar;
    Slide(bar, -bar.MeasureSize().y, kBarSlideTime);
    for (const Handle<Object>& root : {_sharedData->playingCardRoot, _sharedData->cardPlaceHolderRoot}) {
        if (root) root->Destroy();
    }
    co_await WaitForSeconds(kCloseTime);

    // The order matters: the bars and the back key go back to the table first, then OnClose lets
    // the owner show its cards, and last this object goes, after which no member may be touched.
    RestoreTableInterface();
    BackKeySignalBus::Unbind({this, &SpiderReplayGameController::OnBackKeyPressed});
    OnClose();
    Owner().Destroy();
}

Routine SpiderReplayGameController::CloseUnopened() {
    // Not within StartReplay: the creator finishes its own start after that returns.
    co_await WaitForNextFrame();
    BackKeySignalBus::Unbind({this, &SpiderReplayGameController::OnBackKeyPressed});
    OnClose();
    Owner().Destroy();
}

// Covers an end that skipped Closing, such as the owner destroying the replay after StartReplay
// threw. After a normal close both removals run a second time.
void SpiderReplayGameController::OnDestroy() {
    BackKeySignalBus::Unbind({this, &SpiderReplayGameController::OnBackKeyPressed});
    DeviceScreen::OnChanged.Remove({this, &SpiderReplayGameController::OnScreenOrientationChanged});
}

void SpiderReplayGameController::SetButtonsInteractable(bool isInteractable) {
    for (const Handle<UI::Button>& button : _buttons) button->interactable = isInteractable;
}

void SpiderReplayGameController::ShowSpeed() {
    // The number is a label alone, 2 giving "2X"; the pace comes from the entry's wait and time
    // scale.
    _textSpeed->SetText(fmt::format("{}X", Speed().multipler));
}

void SpiderReplayGameController::OnScreenOrientationChanged(Orientation) {
    if (!HasDealt() || _isClosing) return;
    // Running animations aim at the old layout, so they are finished before the new one is worked
    // out and the board drawn on it.
    _sharedData->animController.CompleteAll();
    _sharedData->visualHelper->CalculateLayout();
    _board->Redraw();
}

void SpiderReplayGameController::OnBackKeyPressed() {
    // Taken in any case: the table behind the replay must not see it.
    OnQuit();
}

void SpiderReplayGameController::WithdrawTableInterface() {
    SpiderUIController* ui = _sharedData->uiController.Get();
    if (!ui) return;
    const auto isOpenSheet = [](const std::unique_ptr<Object>& child) {
        const auto* sheet = child->Find<BaseBottomDialog>();
        // A sheet counts as open while its OnClosed is set.
        return sheet && sheet->OnClosed;
    };
    if (!std::ranges::any_of(ui->Owner().Children(), isOpenSheet)) return;

    // Closing the sheet brings the bars back after a moment, so they are held back until the replay is over.
    ui->OnBackKeyPressed();
    ui->SetControlBarVisibility(false);
    // Remembers that the bars were held back here, so that RestoreTableInterface leaves them alone
    // when they were not.
    _hasWithheldTableBars = true;
}

void SpiderReplayGameController::RestoreTableInterface() {
    if (std::exchange(_hasWithheldTableBars, false) && _sharedData->uiController) {
        _sharedData->uiController->SetControlBarVisibility(true);
    }
}

void SpiderReplayGameController::StopOwnAnimations() {
    // Only the replay's: the table's, such as a dialog's glow behind the replay, play on.
    _sharedData->animController.CompleteAll();
    for (const Handle<CardRenderer>& card : _sharedData->cardRendererMap) {
        if (card) Tween::Kill(card->Owner(), true);
    }
    for (const Handle<SpriteRenderer>& outline : _sharedData->cardTemplates) {
        if (outline) Tween::Kill(outline->Owner(), true);
    }
}

}  // namespace Solitaire::Spider
