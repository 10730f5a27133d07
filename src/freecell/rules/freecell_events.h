// What the FreeCell rules and controller report for the presentation.
#pragma once

#include "cardgame/pipeline/game_events.h"

namespace Solitaire::FreeCell {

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
