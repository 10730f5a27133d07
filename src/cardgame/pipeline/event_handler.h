// An event handler presents one type of event. It runs inside the turn that reports it, and only reads the game.
#pragma once

#include <stdexcept>
#include <typeinfo>

#include "cardgame/pipeline/data_source.h"
#include "platform/core/handle.h"

namespace Solitaire {

class IEventHandler : public Platform::Trackable {
public:
    virtual size_t EventType() const = 0;

    // The hub calls this when the handler is registered.
    void Initialize(IDataSource& dataSource, std::shared_ptr<IControllerData> sharedData) {
        _dataSource = &dataSource;
        _controllerData = std::move(sharedData);
        Initialize();
    }

    void Handle(const IGameEvent& event) { HandleEvent(event); }

    // Null on a hub without a presentation.
    IControllerData* SharedData() const { return _controllerData.get(); }

    IDataSource& DataSource() const {
        if (!_dataSource) throw std::logic_error("The handler is not registered");
        return *_dataSource;
    }

protected:
    virtual void Initialize() {}

private:
    virtual void HandleEvent(const IGameEvent& event) = 0;

    IDataSource* _dataSource = nullptr;
    std::shared_ptr<IControllerData> _controllerData;
};

// S is the game's shared presentation data. A handler that never asks for it needs only its declaration.
template <class T, class S>
class EventHandler : public IEventHandler {
public:
    size_t EventType() const final { return T::Index(); }

protected:
    // Throws when the hub has no presentation data, or another game's.
    S& Data() const {
        if (!SharedData()) throw std::logic_error("The hub had no controller data when the handler was registered");
        return dynamic_cast<S&>(*SharedData());
    }

    virtual void Handle(const T& event) = 0;

private:
    void HandleEvent(const IGameEvent& event) final {
        const T* typed = As<T>(event);
        if (!typed) throw std::bad_cast();
        Handle(*typed);
    }
};

}  // namespace Solitaire
