// The handlers that answer the player without moving a card for good: refusals, taps, hints, the assistant's
// dimming, the score and time labels, the out-of-moves dialog, the rate prompt and the start of a solution replay.
// What they share with the other table lives in table/; these hold what only Spider has.
#pragma once

#include "spider/rules/spider_events.h"
#include "spider/rules/spider_user_data.h"
#include "spider/table/spider_game_shared_data.h"
#include "table/table_handlers.h"

namespace Solitaire::Spider {

// The stock card shakes, and each empty column pulses three times, since a deal needs every column filled.
class DealCardFailedEventHandler final : public EventHandler<DealCardFailedEvent, SpiderGameSharedData> {
    void Handle(const DealCardFailedEvent& event) override;
};

using DragCardsFailEventHandler = Table::DragCardsFailHandler<SpiderGameSharedData>;
using TapCardFailedEventHandler = Table::TapCardFailedHandler<SpiderGameSharedData>;
using UpdateTimeEventHandler = Table::UpdateTimeHandler<SpiderGameSharedData>;
using CheckShowRateEventHandler = Table::CheckShowRateHandler<SpiderGameSharedData>;

// Picks up, lights and puts down runs, and clears hints, highlights and dimming before every request; here also the
// stock's hint.
class TapEventHandler final : public Table::TapHandler<SpiderGameSharedData, SpiderUserData, SpiderConstant::kRunRule> {
public:
    void ResetAll() override;
    void ResetHintDeal();
};

class HintCardsEventHandler final : public EventHandler<HintCardsEvent, SpiderGameSharedData> {
    void Initialize() override;
    void Handle(const HintCardsEvent& event) override;

    Platform::Handle<Object> _hintCardsTransform;
};

class HintDealCardEventHandler final : public EventHandler<HintDealCardEvent, SpiderGameSharedData> {
    void Initialize() override;
    void Handle(const HintDealCardEvent& event) override;
};

// Dims every face-up card that is not part of its column's longest movable run.
class GameAssistantEventHandler final : public EventHandler<GameAssistantEvent, SpiderGameSharedData> {
public:
    GameAssistantEventHandler();

private:
    void Handle(const GameAssistantEvent& event) override;
    void Cover(const std::optional<std::vector<int>>& tableauIds);

    const SpiderUserData* _spiderUserData;
};

class UpdateScoreEventHandler final : public EventHandler<UpdateScoreEvent, SpiderGameSharedData> {
    void Handle(const UpdateScoreEvent& event) override;

    int _turns = 0;      // score events handled
    int _shownTurn = 0;  // the one that the label shows
};

// Offers a new deal or the undo, and for a deal with a stored solution, the solution for a rewarded ad.
class OutOfMovesEventHandler final : public EventHandler<OutOfMovesEvent, SpiderGameSharedData> {
    void Handle(const OutOfMovesEvent& event) override;
    void Ask();
    void WatchSolution();
};

// The table gives way to the replay of the deal's solution, and comes back when the replay closes.
class ViewSolutionStartEventHandler final : public EventHandler<ViewSolutionStartEvent, SpiderGameSharedData> {
public:
    void OnReplayClosed();

private:
    void Handle(const ViewSolutionStartEvent& event) override;
    void ShowTable();
};

}  // namespace Solitaire::Spider
