// The handlers that answer the player without moving a card for good: refusals, taps, hints, the assistant's
// dimming, the time label, the out-of-moves dialog and the rate prompt. What they share with Spider's lives in table/;
// these hold what only FreeCell has.
#pragma once

#include "freecell/rules/freecell_events.h"
#include "freecell/rules/freecell_user_data.h"
#include "freecell/table/freecell_game_shared_data.h"
#include "table/table_handlers.h"

namespace Solitaire::FreeCell {

using DragCardsFailEventHandler = Table::DragCardsFailHandler<FreeCellGameSharedData>;
using TapCardFailedEventHandler = Table::TapCardFailedHandler<FreeCellGameSharedData>;
using UpdateTimeEventHandler = Table::UpdateTimeHandler<FreeCellGameSharedData>;
using CheckShowRateEventHandler = Table::CheckShowRateHandler<FreeCellGameSharedData>;

// Picks up, lights and puts down runs, and clears hints, highlights and dimming before every request.
using TapEventHandler = Table::TapHandler<FreeCellGameSharedData, FreeCellUserData, FreeCellConstant::kRunRule>;

// A looping ghost of the suggested run, gliding to a free cell, a foundation or a column.
class HintCardsEventHandler final : public EventHandler<HintCardsEvent, FreeCellGameSharedData> {
    void Initialize() override;
    void Handle(const HintCardsEvent& event) override;

    Platform::Handle<Object> _hintCardsTransform;
};

// Dims every card that cannot move now: those outside each column's longest movable run, and those of the run beyond
// what the free cells and empty columns let move at once. While cards go home by themselves it only undims each one
// as it lifts; the controller asks again once the last has landed.
class GameAssistantEventHandler final : public EventHandler<GameAssistantEvent, FreeCellGameSharedData> {
public:
    GameAssistantEventHandler();

private:
    void Handle(const GameAssistantEvent& event) override;

    const FreeCellUserData* _userData;
};

// Offers a new deal or the undo.
class OutOfMovesEventHandler final : public EventHandler<OutOfMovesEvent, FreeCellGameSharedData> {
    void Handle(const OutOfMovesEvent& event) override;
};

}  // namespace Solitaire::FreeCell
