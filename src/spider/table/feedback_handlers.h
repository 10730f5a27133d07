// The handlers that answer the player without moving a card for good: refusals, taps, hints, the assistant's
// dimming, the score and time labels, the out-of-moves dialog, the rate prompt and the start of a solution replay.
#pragma once

#include "spider/rules/spider_events.h"
#include "spider/table/spider_game_shared_data.h"

namespace Solitaire::Spider {

class DealCardFailedEventHandler final : public EventHandler<DealCardFailedEvent, SpiderGameSharedData> {
    void Handle(const DealCardFailedEvent& event) override;
};

class DragCardsFailEventHandler final : public EventHandler<DragCardsFailEvent, SpiderGameSharedData> {
    void Handle(const DragCardsFailEvent& event) override;
};

class TapCardFailedEventHandler final : public EventHandler<TapCardFailedEvent, SpiderGameSharedData> {
    void Handle(const TapCardFailedEvent& event) override;
};

class TapEventHandler final : public EventHandler<TapEvent, SpiderGameSharedData> {
    void Initialize() override;
    void Handle(const TapEvent& event) override;
};

class HintCardsEventHandler final : public EventHandler<HintCardsEvent, SpiderGameSharedData> {
    void Initialize() override;
    void Handle(const HintCardsEvent& event) override;
};

class HintDealCardEventHandler final : public EventHandler<HintDealCardEvent, SpiderGameSharedData> {
    void Initialize() override;
    void Handle(const HintDealCardEvent& event) override;
};

class GameAssistantEventHandler final : public EventHandler<GameAssistantEvent, SpiderGameSharedData> {
public:
    GameAssistantEventHandler();

private:
    void Handle(const GameAssistantEvent& event) override;
};

class UpdateScoreEventHandler final : public EventHandler<UpdateScoreEvent, SpiderGameSharedData> {
    void Handle(const UpdateScoreEvent& event) override;
};

class UpdateTimeEventHandler final : public EventHandler<UpdateTimeEvent, SpiderGameSharedData> {
    void Handle(const UpdateTimeEvent& event) override;
};

class OutOfMovesEventHandler final : public EventHandler<OutOfMovesEvent, SpiderGameSharedData> {
    void Handle(const OutOfMovesEvent& event) override;
};

class CheckShowRateEventHandler final : public EventHandler<CheckShowRateEvent, SpiderGameSharedData> {
    void Handle(const CheckShowRateEvent& event) override;
};

class ViewSolutionStartEventHandler final : public EventHandler<ViewSolutionStartEvent, SpiderGameSharedData> {
    void Handle(const ViewSolutionStartEvent& event) override;
};

}  // namespace Solitaire::Spider
