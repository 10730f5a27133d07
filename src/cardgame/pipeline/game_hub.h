// Every change to a game goes through its hub. One call of Process is one turn: the request and everything it enqueues
// run in order, the commands among them become one undo step, the end-of-turn requests follow if all went well, and the
// game's version rises.
//
// A hub shares nothing with any other, so each solver runs its own on its own thread.
#pragma once

#include <memory>
#include <vector>

#include "cardgame/pipeline/event_handler.h"
#include "cardgame/pipeline/request_handler.h"

namespace Solitaire {

struct Result {
    bool isValid = true;  // every request of the turn was
};

// The hub as its owner sees it.
class IGameHub {
public:
    virtual ~IGameHub() = default;

    // Comes before the event handlers, which are given it when they are registered.
    virtual void SetControllerData(std::shared_ptr<IControllerData> data) = 0;

    // One for each type of request or event; a second one throws. A type without one is passed over.
    virtual void Register(std::unique_ptr<IRequestHandler> handler) = 0;
    virtual void Register(std::unique_ptr<IEventHandler> handler) = 0;

    template <class Handler, class... Args>
    void Register(Args&&... args) {
        Register(std::make_unique<Handler>(std::forward<Args>(args)...));
    }

    virtual void ClearHistories() = 0;

    // An invalid request does not stop the turn, but the end-of-turn requests are left out. An exception does stop it,
    // and leaves the rest queued for the next.
    virtual Result Process(RequestPtr request) = 0;

    template <std::derived_from<IRequest> T, class... Args>
    Result Process(Args&&... args) {
        return Process(std::make_shared<T>(std::forward<Args>(args)...));
    }
};

// All of a hub that does not depend on which game it runs.
class GameHubBase : public IGameHub, public IDataSource {
public:
    using IDataSource::Enqueue;
    using IGameHub::Process;
    using IGameHub::Register;

    GameHubBase(const GameHubBase&) = delete;
    GameHubBase& operator=(const GameHubBase&) = delete;

    void SetControllerData(std::shared_ptr<IControllerData> data) final;
    void Register(std::unique_ptr<IRequestHandler> handler) final;
    void Register(std::unique_ptr<IEventHandler> handler) final;
    void ClearHistories() final;
    Result Process(RequestPtr request) final;

    IGameData& Data() const final { return *_data; }
    void ReplaceGameData(std::shared_ptr<IGameData> gameData) override;
    void Enqueue(RequestPtr request) final;
    void EnqueueEndTurn(RequestPtr request) final;
    void AddEvent(const IGameEvent& event) final;

    // For those who need the game to outlast its replacement.
    const std::shared_ptr<IGameData>& SharedGameData() const { return _data; }

    // What every valid turn ends with, in the order given.
    const std::vector<RequestPtr>& EndTurnRequests() const { return _endTurnRequest; }

    // Logs every request, and everything that finds no handler.
    bool EnableLog = false;

protected:
    explicit GameHubBase(std::shared_ptr<IGameData> data) : _data(std::move(data)) {}

private:
    bool RunPendingRequests();
    void RunEndTurnRequests();

    std::shared_ptr<IGameData> _data;
    std::shared_ptr<IControllerData> _controllerData;
    std::vector<std::unique_ptr<IRequestHandler>> _requestHandlers;  // by type index
    std::vector<std::unique_ptr<IEventHandler>> _eventHandlers;      // by type index
    std::vector<RequestPtr> _pendingRequests;                        // a queue that keeps its memory between turns
    size_t _nextPending = 0;
    std::vector<RequestPtr> _endTurnRequest;
};

template <std::derived_from<IGameData> T>
class GameHub final : public GameHubBase {
public:
    GameHub() : GameHubBase(std::make_shared<T>()) {}

    T& GameData() const { return static_cast<T&>(Data()); }

    void ReplaceGameData(std::shared_ptr<IGameData> gameData) override {
        if (!dynamic_cast<T*>(gameData.get())) throw std::bad_cast();
        GameHubBase::ReplaceGameData(std::move(gameData));
    }
};

}  // namespace Solitaire
