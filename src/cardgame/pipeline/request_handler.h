// An executor carries out one type of request. It is the only place where the game changes.
#pragma once

#include <stdexcept>
#include <typeinfo>

#include "cardgame/pipeline/data_source.h"

namespace Solitaire {

class IRequestHandler {
public:
    virtual ~IRequestHandler() = default;

    virtual size_t RequestType() const = 0;

    // The hub calls this when the executor is registered.
    void Initialize(IDataSource& dataSource) {
        _dataSource = &dataSource;
        Initialize();
    }

    bool IsValid(const IRequest& request) { return IsValidRequest(request); }

    // Returns whether the request was valid.
    bool Execute(const IRequest& request) { return ExecuteRequest(request); }

    // The hub's game data has been replaced.
    virtual void OnDataSourceChanged() {}

    IDataSource& DataSource() const {
        if (!_dataSource) throw std::logic_error("The executor is not registered");
        return *_dataSource;
    }

protected:
    virtual void Initialize() {}

private:
    virtual bool IsValidRequest(const IRequest& request) = 0;
    virtual bool ExecuteRequest(const IRequest& request) = 0;

    IDataSource* _dataSource = nullptr;
};

template <class T>
class RequestHandler : public IRequestHandler {
public:
    size_t RequestType() const final { return T::Index(); }

protected:
    // A request that fails this test is not executed.
    virtual bool IsValid(const T& /*request*/) { return true; }

    virtual bool Execute(const T& request) = 0;

private:
    static const T& Cast(const IRequest& request) {
        if (const T* typed = As<T>(request)) return *typed;
        throw std::bad_cast();
    }

    bool IsValidRequest(const IRequest& request) final { return IsValid(Cast(request)); }

    bool ExecuteRequest(const IRequest& request) final {
        const T& typed = Cast(request);
        return IsValid(typed) && Execute(typed);
    }
};

template <std::derived_from<Action> T>
using ActionExecutor = RequestHandler<T>;

template <std::derived_from<Command> T>
using CommandExecutor = RequestHandler<T>;

}  // namespace Solitaire
