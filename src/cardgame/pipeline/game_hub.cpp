/*
 * Runs a turn as a queue. `Process` adds its request, `RunPendingRequests` hands each one to the
 * executor found by type index, and executors may enqueue more or report events, which reach their
 * handler in the middle of the turn. Only when all were valid does `RunEndTurnRequests` follow,
 * and the version rises after that, so end-of-turn executors still see the old number.
 */
#include "cardgame/pipeline/game_hub.h"

#include "cardgame/cards/list_as_stack.h"
#include "framework/type_name.h"
#include "platform/core/log.h"

namespace Solitaire {
namespace {

using GameCore::SimpleName;
using Utils::ListAsStackExtension::Push;

// A move, a card turned up and the score: one allocation holds the usual turn.
constexpr size_t kUsualStepSize = 3;

// An index past the end and an empty slot both mean that nothing is registered.
template <class Handler>
Handler* Find(const std::vector<std::unique_ptr<Handler>>& handlers, size_t typeIndex) {
    return typeIndex < handlers.size() ? handlers[typeIndex].get() : nullptr;
}

template <class Handler, class... Context>
void Install(std::vector<std::unique_ptr<Handler>>& handlers, std::unique_ptr<Handler> handler,
             size_t (Handler::*handledType)() const, Context&... context) {
    if (!handler) throw std::invalid_argument("Handler is null!");
    const size_t typeIndex = (*handler.*handledType)();
    if (Find(handlers, typeIndex)) throw std::logic_error("Handler is already registered!");

    // The handler is stored only after it is initialized, so one that throws here leaves no entry
    // behind.
    handler->Initialize(context...);
    // Slots in between stay null: type index 5 as the first handler makes six slots, five of them
    // empty.
    if (typeIndex >= handlers.size()) handlers.resize(typeIndex + 1);
    handlers[typeIndex] = std::move(handler);
}

void CheckPresent(const RequestPtr& request) {
    if (!request) throw std::invalid_argument("Event is null!");
}

std::string NameOf(const IRequest& request) {
    return SimpleName(typeid(request));
}

const char* Text(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void GameHubBase::SetControllerData(std::shared_ptr<IControllerData> data) {
    if (!data) throw std::invalid_argument("Controller data is null!");
    _controllerData = std::move(data);
    _controllerData->Initialize(*this);
}

void GameHubBase::Register(std::unique_ptr<IRequestHandler> handler) {
    Install(_requestHandlers, std::move(handler), &IRequestHandler::RequestType, *this);
}

void GameHubBase::Register(std::unique_ptr<IEventHandler> handler) {
    Install(_eventHandlers, std::move(handler), &IEventHandler::EventType, *this, _controllerData);
}

void GameHubBase::ClearHistories() {
    _data->EventHistories.clear();
}

Result GameHubBase::Process(RequestPtr request) {
    CheckPresent(request);
    OnPrepareHandleRequest(*request);

    // A copy of the pointer goes into the queue, because the closing callback needs the request
    // after the queue has let go of it.
    _pendingRequests.push_back(request);
    DataChanged = false;
    const Result result{.isValid = RunPendingRequests()};
    if (result.isValid) RunEndTurnRequests();

    if (DataChanged) {
        ++_data->Version;
        OnGameDataChanged(*_data);
    }
    OnFinishHandleRequest(*request);
    return result;
}

bool GameHubBase::RunPendingRequests() {
    bool isValid = true;
    UndoStep recorded;

    // The size is read afresh each time, as an executor may enqueue more. The request is moved out
    // first, since that growth can reallocate the queue.
    while (_nextPending < _pendingRequests.size()) {
        RequestPtr request = std::move(_pendingRequests[_nextPending++]);
        // Settled before the handler is looked up, so a request that modifies data counts as a
        // change even if it has no handler or proves invalid.
        DataChanged = DataChanged || request->ModifyData();

        IRequestHandler* handler = Find(_requestHandlers, request->TypeIndex());
        if (!handler) {
            if (EnableLog) Log::Warning("No handler is registered for request type [{}] !", NameOf(*request));
            continue;
        }

        // `Execute` stands first so that it runs even after an earlier request was invalid;
        // swapped, `&&` would skip it.
        isValid = handler->Execute(*request) && isValid;
        if (EnableLog && request->ShouldLog()) Log::Info("Execute: {} - isValid: {}", NameOf(*request), Text(isValid));
        // Reversed requests stay out of the history. The move comes last because the log line
        // above still needs the request.
        if (request->Record() && !request->IsReverse()) {
            recorded.reserve(kUsualStepSize);
            Push(recorded, std::move(request));
        }
    }
    _pendingRequests.clear();
    _nextPending = 0;

    // `_data` is read only now, so if the game was replaced during the turn, the step joins the
    // new game's history.
    if (!recorded.empty()) Push(_data->EventHistories, std::move(recorded));
    return isValid;
}

void GameHubBase::RunEndTurnRequests() {
    // These requests stay in the list for later turns. Their outcome is logged but does not alter
    // the turn's result.
    for (size_t i = 0; i < _endTurnRequest.size(); ++i) {
        const IRequest& request = *_endTurnRequest[i];
        IRequestHandler* handler = Find(_requestHandlers, request.TypeIndex());
        const bool isValid = handler && handler->Execute(request);
        if (EnableLog && request.ShouldLog()) Log::Info("Execute : {} - isValid: {}", NameOf(request), Text(isValid));
    }
}

void GameHubBase::ReplaceGameData(std::shared_ptr<IGameData> gameData) {
    _data = std::move(gameData);
    // The presentation gets the new game before the executors are told, so both already see it
    // when `OnDataSourceChanged` runs.
    if (_controllerData) _controllerData->SetGameData(_data);
    for (const auto& handler : _requestHandlers) {
        if (handler) handler->OnDataSourceChanged();
    }
}

void GameHubBase::Enqueue(RequestPtr request) {
    CheckPresent(request);
    _pendingRequests.push_back(std::move(request));
}

void GameHubBase::EnqueueEndTurn(RequestPtr request) {
    CheckPresent(request);
    _endTurnRequest.push_back(std::move(request));
}

void GameHubBase::AddEvent(const IGameEvent& event) {
    if (IEventHandler* handler = Find(_eventHandlers, event.TypeIndex())) {
        handler->Handle(event);
    } else if (EnableLog) {
        Log::Info("Handler for {} is not registered", SimpleName(typeid(event)));
    }
}

}  // namespace Solitaire
