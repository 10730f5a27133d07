// What only FreeCell's rules report for the presentation; the events both games share are in
// cardgame/pipeline/game_events.h.
#pragma once

#include "cardgame/pipeline/game_events.h"

namespace Solitaire::FreeCell {

// The events that both games report, under the game's own names: FreeCell::TapEvent and the others.
using namespace Solitaire::GameEventNames;

struct HintCardsEvent final : EventOf<HintCardsEvent> {
    HintCardsEvent(const SubCardCollection& run, int toCollectionId, int toIndex)
        : subCardCollection(run), toCollectionId(toCollectionId), toIndex(toIndex) {}

    SubCardCollection subCardCollection;
    int toCollectionId;
    int toIndex;  // where the run's first card would land
};

}  // namespace Solitaire::FreeCell
