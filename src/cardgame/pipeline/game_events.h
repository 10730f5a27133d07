// What executors and controllers report for the presentation, as far as both games share it.
#pragma once

#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "cardgame/cards/sub_card_collection.h"
#include "cardgame/pipeline/type_index.h"

namespace Solitaire {

class IGameEvent : public TypeIndexed {
public:
    virtual ~IGameEvent() = default;
};

template <class Self>
using EventOf = Indexed<Self, IGameEvent>;

// A fresh deal is ready to be shown.
struct NewGameEvent final : EventOf<NewGameEvent> {};

// The whole board is to be redrawn, without animation.
struct UpdateBoardEvent final : EventOf<UpdateBoardEvent> {};

struct WinGameEvent final : EventOf<WinGameEvent> {};
struct AbandonGameEvent final : EventOf<AbandonGameEvent> {};
struct OutOfMovesEvent final : EventOf<OutOfMovesEvent> {};
struct DragCardsFailEvent final : EventOf<DragCardsFailEvent> {};
struct CheckShowRateEvent final : EventOf<CheckShowRateEvent> {};

struct UpdateScoreEvent final : EventOf<UpdateScoreEvent> {
    explicit UpdateScoreEvent(int score) : score(score) {}
    int score;
};

struct UpdateTimeEvent final : EventOf<UpdateTimeEvent> {
    explicit UpdateTimeEvent(int time) : time(time) {}
    int time;  // seconds played
};

// Which cards can move may have changed.
struct GameAssistantEvent final : EventOf<GameAssistantEvent> {
    std::optional<std::vector<int>> tableauIds;  // none for every column
};

struct MoveCardsEvent final : EventOf<MoveCardsEvent> {
    MoveCardsEvent(const CardIds& cardIds, int fromCollectionId, int toCollectionId, bool isReverse)
        : cardIds(cardIds), fromCollectionId(fromCollectionId), toCollectionId(toCollectionId), isReverse(isReverse) {}

    CardIds cardIds;
    int fromCollectionId;
    int toCollectionId;
    bool isReverse;
};

// No pile accepts the tapped run.
struct TapCardFailedEvent final : EventOf<TapCardFailedEvent> {
    explicit TapCardFailedEvent(const SubCardCollection& run) : subCardCollection(run) {}
    SubCardCollection subCardCollection;
};

enum class TapTarget { Screen = 0, DealPile = 1, Card = 2, ReleaseCard = 3 };

struct TapEvent final : EventOf<TapEvent> {
    explicit TapEvent(TapTarget target, glm::vec2 position = {}) : target(target), position(position) {}
    TapEvent(TapTarget target, const SubCardCollection& run) : target(target), selectingCards(run) {}

    TapTarget target;
    glm::vec2 position{};              // in world units, for Screen
    SubCardCollection selectingCards;  // for Card and ReleaseCard
};

// What each game's namespace takes in, so that every game names these events as its own, as it does its requests.
namespace GameEventNames {
using Solitaire::CheckShowRateEvent;
using Solitaire::DragCardsFailEvent;
using Solitaire::MoveCardsEvent;
using Solitaire::NewGameEvent;
using Solitaire::TapCardFailedEvent;
using Solitaire::TapEvent;
using Solitaire::TapTarget;
using Solitaire::UpdateBoardEvent;
}  // namespace GameEventNames

}  // namespace Solitaire
