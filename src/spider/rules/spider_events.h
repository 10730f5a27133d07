// What only Spider's rules and controller report for the presentation; the events both games share are in
// cardgame/pipeline/game_events.h.
#pragma once

#include <vector>

#include "cardgame/pipeline/game_events.h"

namespace Solitaire::Spider {

// The events that both games report, under the game's own names: Spider::TapEvent and the others.
using namespace Solitaire::GameEventNames;

struct RevealCardEvent final : EventOf<RevealCardEvent> {
    RevealCardEvent(int cardId, bool isReveal, bool isReverse)
        : cardId(cardId), isReveal(isReveal), isReverse(isReverse) {}

    int cardId;
    bool isReveal;  // the card's new face
    bool isReverse;
};

struct DealCardsEvent final : EventOf<DealCardsEvent> {
    DealCardsEvent(int pileId, const CardIds& cardIds, bool isReverse)
        : pileId(pileId), cardIds(cardIds), isReverse(isReverse) {}

    int pileId;
    CardIds cardIds;  // one for each column, in the columns' order
    bool isReverse;
};

// The stock cannot be dealt while a column is empty.
struct DealCardFailedEvent final : EventOf<DealCardFailedEvent> {
    DealCardFailedEvent(int dealIndex, std::vector<int> emptyTableauIds)
        : dealIndex(dealIndex), emptyTableauIds(std::move(emptyTableauIds)) {}

    int dealIndex;  // of the stock pile that would have been dealt
    std::vector<int> emptyTableauIds;
};

struct ViewSolutionStartEvent final : EventOf<ViewSolutionStartEvent> {};

// A move that is open: one of the two below.
class IHintEvent : public IGameEvent {};

struct HintCardsEvent final : Indexed<HintCardsEvent, IHintEvent> {
    HintCardsEvent(const SubCardCollection& run, int toTableauId, int toIndex)
        : subCardCollection(run), toTableauId(toTableauId), toIndex(toIndex) {}

    SubCardCollection subCardCollection;
    int toTableauId;
    int toIndex;  // where the run's first card would land
};

struct HintDealCardEvent final : Indexed<HintDealCardEvent, IHintEvent> {
    explicit HintDealCardEvent(int dealPileIndex) : dealPileIndex(dealPileIndex) {}
    int dealPileIndex;
};

}  // namespace Solitaire::Spider
