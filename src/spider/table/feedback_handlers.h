// The handlers that answer the player without moving a card for good: refusals, taps, hints, the assistant's
// dimming, the score and time labels, the out-of-moves dialog, the rate prompt and the start of a solution replay.
// What they share with the other table lives in table/; these hold what only Spider has.
#pragma once

#include "spider/rules/spider_events.h"
#include "spider/rules/spider_user_data.h"
#include "spider/table/spider_game_shared_data.h"
#include "table/card_feedback.h"
#include "table/move_hint.h"

namespace Solitaire::Spider {

// The cards of the table and where they rest.
Table::TableCards CardsOf(const SpiderGameSharedData& shared);

// The stock card shakes, and each empty column pulses three times, since a deal needs every column filled.
class DealCardFailedEventHandler final : public EventHandler<DealCardFailedEvent, SpiderGameSharedData> {
    void Handle(const DealCardFailedEvent& event) override;
};

class DragCardsFailEventHandler final : public EventHandler<DragCardsFailEvent, SpiderGameSharedData> {
    void Handle(const DragCardsFailEvent& event) override;
};

class TapCardFailedEventHandler final : public EventHandler<TapCardFailedEvent, SpiderGameSharedData> {
    void Handle(const TapCardFailedEvent& event) override;
};

// Picks up, lights and puts down runs, and clears hints, highlights and dimming before every request.
class TapEventHandler final : public EventHandler<TapEvent, SpiderGameSharedData> {
public:
    void ResetAll();
    void ResetHintCards();
    void ResetHintDeal();
    void ResetCardCover();

private:
    void Initialize() override;
    void Handle(const TapEvent& event) override;

    void OnPrepareHandleRequest(const IRequest& request);
    void TapCard(const SubCardCollection& selection);
    bool IsAssistantOn() const { return _spiderUserData->enableGameAssistant; }

    const SpiderUserData* _spiderUserData = nullptr;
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
};

class UpdateTimeEventHandler final : public EventHandler<UpdateTimeEvent, SpiderGameSharedData> {
    void Handle(const UpdateTimeEvent& event) override;
};

// Offers a new deal or the undo, and for a deal with a stored solution, the solution for a rewarded ad.
class OutOfMovesEventHandler final : public EventHandler<OutOfMovesEvent, SpiderGameSharedData> {
    void Handle(const OutOfMovesEvent& event) override;
    void Ask();
    void WatchSolution();
};

class CheckShowRateEventHandler final : public EventHandler<CheckShowRateEvent, SpiderGameSharedData> {
    void Handle(const CheckShowRateEvent& event) override;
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
