// What only FreeCell's rules report for the presentation; the events both games share are in
// cardgame/pipeline/game_events.h.
#pragma once

#include "cardgame/pipeline/game_events.h"

namespace Solitaire::FreeCell {

// The events that both games report, under the game's own names.
using Solitaire::CheckShowRateEvent;
using Solitaire::DragCardsFailEvent;
using Solitaire::MoveCardsEvent;
using Solitaire::NewGameEvent;
using Solitaire::TapCardFailedEvent;
using Solitaire::TapEvent;
using Solitaire::TapTarget;
using Solitaire::UpdateBoardEvent;

struct HintCardsEvent final : EventOf<HintCardsEvent> {
    HintCardsEvent(const SubCardCollection& run, int toCollectionId, int toIndex)
        : subCardCollection(run), toCollectionId(toCollectionId), toIndex(toIndex) {}

    SubCardCollection subCardCollection;
    int toCollectionId;
    int toIndex;  // where the run's first card would land
};

}  // namespace Solitaire::FreeCell
