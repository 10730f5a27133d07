// The handlers that answer the player without moving a card for good: refusals, taps, hints, the assistant's
// dimming, the time label, the out-of-moves dialog and the rate prompt. What they share with Spider's lives in table/;
// these hold what only FreeCell has.
#pragma once

#include "freecell/rules/freecell_events.h"
#include "freecell/rules/freecell_user_data.h"
#include "freecell/table/freecell_game_shared_data.h"

namespace Solitaire::FreeCell {

class DragCardsFailEventHandler final : public EventHandler<DragCardsFailEvent, FreeCellGameSharedData> {
    void Handle(const DragCardsFailEvent& event) override;
};

class TapCardFailedEventHandler final : public EventHandler<TapCardFailedEvent, FreeCellGameSharedData> {
    void Handle(const TapCardFailedEvent& event) override;
};

// Picks up, lights and puts down runs, and clears hints, highlights and dimming before every request.
class TapEventHandler final : public EventHandler<TapEvent, FreeCellGameSharedData> {
public:
    void ResetAll();
    void ResetHintCards();
    void ResetCardCover();

private:
    void Initialize() override;
    void Handle(const TapEvent& event) override;

    const FreeCellUserData* _FreeCellUserData = nullptr;
};

// A looping ghost of the suggested run, gliding to a free cell, a foundation or a column.
class HintCardsEventHandler final : public EventHandler<HintCardsEvent, FreeCellGameSharedData> {
    void Initialize() override;
    void Handle(const HintCardsEvent& event) override;

    Platform::Handle<Object> _hintCardsTransform;
};

// Dims every card that cannot move now: those outside each column's longest movable run, and those of the run beyond
// what the free cells and empty columns let move at once.
class GameAssistantEventHandler final : public EventHandler<GameAssistantEvent, FreeCellGameSharedData> {
public:
    GameAssistantEventHandler();

private:
    void Handle(const GameAssistantEvent& event) override;

    const FreeCellUserData* _userData;
};

class UpdateTimeEventHandler final : public EventHandler<UpdateTimeEvent, FreeCellGameSharedData> {
    void Handle(const UpdateTimeEvent& event) override;
};

// Offers a new deal or the undo.
class OutOfMovesEventHandler final : public EventHandler<OutOfMovesEvent, FreeCellGameSharedData> {
    void Handle(const OutOfMovesEvent& event) override;
};

class CheckShowRateEventHandler final : public EventHandler<CheckShowRateEvent, FreeCellGameSharedData> {
    void Handle(const CheckShowRateEvent& event) override;
};

}  // namespace Solitaire::FreeCell
