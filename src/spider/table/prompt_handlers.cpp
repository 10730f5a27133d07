/*
 * Asks the player what to do when no move is left, and swaps the table for a replay of the deal's
 * stored solution and back. The question goes through the animation queue; beside it a rewarded
 * video may be offered, and taking the offer ends in ViewMatchSolutionSignal.
 * ViewSolutionStartEvent, handled apart from that, hides the table's cards and bars and starts the
 * replay, whose OnClose brings them back. The replay works with the table's own visualHelper, so
 * the table's positions are worked out anew after it.
 */
#include "ads/ads_system.h"
#include "spider/signals.h"
#include "spider/table/feedback_handlers.h"
#include "spider/table/replay_game_controller.h"
#include "spider/table/replay_solution.h"
#include "spider/table/spider_dialogs.h"
#include "spider/table/spider_ui_controller.h"
#include "table/out_of_moves_prompt.h"

namespace Solitaire::Spider {

using GameCore::IAdsSystem;

namespace {

// Names the placement both when its switch is read and when the video is shown, so that the switch
// governs the video that plays.
constexpr const char* kSolutionPlacement = "reward_solution";
constexpr float kBarSlideTime = 0.25f;

void CloseWatchAdOffer(const SpiderUIController& ui) {
    if (ui.watchAdBottomDialog && ui.watchAdBottomDialog->IsShow()) ui.watchAdBottomDialog->Close();
}

void GiveSolution() {
    SignalHub::Fire(ViewMatchSolutionSignal(true));
}

}  // namespace

void OutOfMovesEventHandler::Handle(const OutOfMovesEvent&) {
    SpiderGameSharedData& shared = Data();
    auto ask = Tween::Sequence();
    ask->AppendCallback({this, &OutOfMovesEventHandler::Ask});
    shared.animController.Enqueue(ask, shared.SpiderData().Version);
}

void OutOfMovesEventHandler::Ask() {
    SignalHub::Fire<OutOfMovesSignal>();
    SpiderUIController& ui = *Data().uiController;

    // Only a deal with a stored solution that the replay would show has one to offer, and only while the offer is not
    // switched off.
    const auto ads = Locator<IAdsSystem>::Instance();
    if (HasReplayableSolution(Data().SpiderData().seed) && ads) {
        const auto placement = ads->RewardedVideoPlacementInfo(kSolutionPlacement);
        // A placement without info counts as switched on; just an explicit enable of false holds
        // the offer back.
        if (!placement || placement->enable)
            ui.watchAdBottomDialog->Show({this, &OutOfMovesEventHandler::WatchSolution});
    }

    Table::AskAfterOutOfMoves(*ui.standardDialog, *this, {&ui, [&ui] { CloseWatchAdOffer(ui); }});
}

void OutOfMovesEventHandler::WatchSolution() {
    SpiderUIController& ui = *Data().uiController;
    // The question and the offer can be up together, so taking the offer has to close both before
    // the solution or the video comes.
    ui.standardDialog->Close();
    CloseWatchAdOffer(ui);

    // Without a video to watch, the solution is given anyway.
    const auto ads = Locator<IAdsSystem>::Instance();
    if (Data().SpiderData().unlockSolution || !ads || !ads->CanShowRewardedVideo()) {
        GiveSolution();
        return;
    }
    const auto reward = std::make_shared<GameCore::AdRewardCallback>();
    // Nothing is given when the video starts, just when its completion is reported.
    reward->OnAdCompleted.Add([](const GameCore::RewardAdCallbackData&) { GiveSolution(); });
    ads->ShowRewardedVideo(kSolutionPlacement, reward);
}

void ViewSolutionStartEventHandler::Handle(const ViewSolutionStartEvent&) {
    SpiderGameSharedData& shared = Data();
    SpiderUIController& ui = *shared.uiController;
    shared.playingCardRoot->SetActive(false);
    shared.cardPlaceHolderRoot->SetActive(false);
    if (ui.IsShowBottomBar()) {
        ui.HideTopBar(kBarSlideTime, 0);
        ui.HideBottomBar(kBarSlideTime, 0);
    }

    // A replay that cannot start would leave the player before an empty table with no way back.
    Platform::Handle<SpiderReplayGameController> replay;
    try {
        replay = &ui.replayControllerTemplate.Instantiate();
        replay->OnClose = {this, &ViewSolutionStartEventHandler::OnReplayClosed};
        replay->StartReplay(shared.SpiderData().seed, shared);
    } catch (...) {
        Log::Exception(std::current_exception());
        // Null when Instantiate itself threw. Otherwise the half-started replay goes, and its
        // OnDestroy gives up the back key.
        if (replay) replay->Owner().Destroy();
        ShowTable();
        return;
    }
    // StartReplay does not call OnClose itself, even without a usable solution, so ShowTable
    // switches the button on again after this line and it is not left dead.
    ui.buttonSolution->interactable = false;
}

void ViewSolutionStartEventHandler::OnReplayClosed() {
    ShowTable();
    // The replay lays out its own board with the table's layout.
    const SpiderGameSharedData& shared = Data();
    shared.visualHelper->UpdateAllPositionMaps(shared.SpiderData());
}

void ViewSolutionStartEventHandler::ShowTable() {
    SpiderGameSharedData& shared = Data();
    SpiderUIController& ui = *shared.uiController;
    shared.playingCardRoot->SetActive(true);
    shared.cardPlaceHolderRoot->SetActive(true);
    ui.ShowBottomBar(kBarSlideTime, 0);
    ui.ShowTopBar(kBarSlideTime, 0);
    ui.buttonSolution->interactable = true;
}

}  // namespace Solitaire::Spider
