// A weak reference to something that has one owner elsewhere. Callbacks, tweens and routines reach scene objects
// through these, so that outliving one is an exception or a quiet end rather than a wild pointer.
#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>

namespace Platform {

// The base of whatever a Handle can point at.
class Trackable {
public:
    Trackable() = default;
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable() = default;

private:
    template <class>
    friend class Handle;

    std::shared_ptr<const void> _life = std::make_shared<char>();
};

template <class T>
class Handle {
public:
    Handle() = default;

    template <std::derived_from<Trackable> U>
    Handle(U* target) requires std::convertible_to<U*, T*> : _target(target) {
        if (target) _life = static_cast<const Trackable*>(target)->_life;
    }

    // Null when empty, and once the target is gone.
    T* Get() const { return _life.expired() ? nullptr : _target; }
    explicit operator bool() const { return Get() != nullptr; }

    T& operator*() const {
        if (_life.expired()) throw std::logic_error("The object is missing or has been destroyed");
        return *_target;
    }
    T* operator->() const { return &**this; }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }

private:
    T* _target = nullptr;
    std::weak_ptr<const void> _life;
};

}  // namespace Platform
