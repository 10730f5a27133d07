// The hub as its executors and event handlers see it.
#pragma once

#include <concepts>
#include <memory>
#include <typeinfo>

#include "cardgame/pipeline/game_data.h"
#include "cardgame/pipeline/game_events.h"
#include "platform/core/callback.h"

namespace Solitaire {

class IDataSource {
public:
    virtual ~IDataSource() = default;

    // Good until the game data is replaced.
    virtual IGameData& Data() const = 0;

    // Throws std::bad_cast when the game is of another kind.
    template <std::derived_from<IGameData> T>
    T& DataAs() const {
        IGameData& data = Data();
        return typeid(data) == typeid(T) ? static_cast<T&>(data) : dynamic_cast<T&>(data);
    }

    virtual void ReplaceGameData(std::shared_ptr<IGameData> gameData) = 0;

    // Runs later in this turn, after what is queued already.
    virtual void Enqueue(RequestPtr request) = 0;

    template <std::derived_from<IRequest> T, class... Args>
    void Enqueue(Args&&... args) {
        Enqueue(std::make_shared<T>(std::forward<Args>(args)...));
    }

    // Runs at the end of every valid turn from now on.
    virtual void EnqueueEndTurn(RequestPtr request) = 0;

    // Calls the event's handler at once.
    virtual void AddEvent(const IGameEvent& event) = 0;

    bool DataChanged = false;  // by the turn in progress

    // Before and after every turn, with the request that it began with.
    Platform::CallbackList<const IRequest&> OnPrepareHandleRequest;
    Platform::CallbackList<const IRequest&> OnFinishHandleRequest;

    // After a turn that changed the game, once its version has risen.
    Platform::CallbackList<IGameData&> OnGameDataChanged;
};

// What a game's event handlers share: its cards on screen, its layout, its animation queue.
class IControllerData {
public:
    virtual ~IControllerData() = default;

    virtual void Initialize(IDataSource& dataSource) = 0;

    const std::shared_ptr<IGameData>& GameData() const { return _gameData; }

    // The hub calls this when it replaces its game. An override must let go of every run that it holds, since runs
    // point into the game that they were found in.
    virtual void SetGameData(std::shared_ptr<IGameData> gameData) { _gameData = std::move(gameData); }

private:
    std::shared_ptr<IGameData> _gameData;
};

}  // namespace Solitaire
