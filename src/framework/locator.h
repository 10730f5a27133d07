// One slot per service type. Whoever creates a service puts it there; whoever needs it reads the slot. The order of
// the start-up jobs is what makes sure that it has been filled. Main thread only.
#pragma once

#include <memory>
#include <stdexcept>

#include "framework/type_name.h"
#include "platform/core/handle.h"

namespace GameCore {

// What a slot holds: a share in a free-standing service, or a handle to one that the scene owns. It may be copied and
// kept. Using an empty one throws.
template <class T>
class Service {
public:
    Service() = default;

    template <std::derived_from<T> U>
    Service(std::shared_ptr<U> service) : _shared(std::move(service)) {}

    template <std::derived_from<T> U>
    Service(U* inScene) : _inScene(inScene) {}

    T* Get() const { return _shared ? _shared.get() : _inScene.Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    T& operator*() const {
        if (T* service = Get()) return *service;
        throw std::logic_error("The service " + SimpleName(typeid(T)) + " is not available");
    }
    T* operator->() const { return &**this; }

private:
    std::shared_ptr<T> _shared;
    Platform::Handle<T> _inScene;
};

template <class T>
class Locator {
public:
    static void Set(Service<T> instance) { _instance = std::move(instance); }
    static Service<T> Instance() { return _instance; }

private:
    static inline Service<T> _instance;
};

}  // namespace GameCore
