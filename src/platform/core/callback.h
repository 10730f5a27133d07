// Callbacks that can be compared, and so unsubscribed, and that know how long their object lives.
//
//     {this, &Dialog::OnClose}     a method of a Trackable; falls silent once the object is gone
//     {this, [this] { ... }}       a lambda under the same protection
//     {job, &Job::OnSignal}        a method of a shared_ptr's object, which the callback keeps alive
//     [] { ... } or &Function      no object
//
// Two callbacks are equal when they call the same function on the same object. A lambda equals only its own copies.
#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/handle.h"

namespace Platform {

template <class... Args>
class Callback {
public:
    Callback() = default;

    template <std::invocable<Args...> Function>
    Callback(Function function) : Callback(&kNoObject, std::move(function), Bound()) {}

    template <std::derived_from<Trackable> Owner, std::invocable<Args...> Function>
    Callback(Owner* owner, Function function) : Callback(Handle<Owner>(owner), std::move(function), Bound()) {}

    template <std::derived_from<Trackable> Owner, class Class, class Signature>
    Callback(Owner* owner, Signature Class::*method) requires std::invocable<decltype(method), Owner&, Args...>
        : Callback(Handle<Class>(owner), method, Bound()) {}

    template <class Owner, class Class, class Signature>
    Callback(std::shared_ptr<Owner> owner,
             Signature Class::*method) requires std::invocable<decltype(method), Owner&, Args...>
        : Callback(std::shared_ptr<Class>(std::move(owner)), method, Bound()) {}

    // False when empty, and once the object is gone.
    explicit operator bool() const { return _target && _target->Object(); }

    void operator()(Args... args) const {
        // The call may well overwrite this very callback.
        if (const auto target = _target; target && target->Object()) target->Call(args...);
    }

    bool operator==(const Callback& other) const {
        return _target == other._target || (_target && other._target && _target->Equals(*other._target));
    }

private:
    struct Bound {};

    struct Target {
        virtual ~Target() = default;
        virtual const void* Object() const = 0;  // null once it is gone
        virtual bool Equals(const Target& other) const = 0;
        virtual void Call(Args... args) = 0;
    };

    template <class Function>
    struct Calling : Target {
        explicit Calling(Function function) : function(std::move(function)) {}

        bool Equals(const Target& other) const override {
            if constexpr (std::is_scalar_v<Function>) {
                const auto* same = dynamic_cast<const Calling*>(&other);
                return same && same->function == function && same->Object() == this->Object();
            }
            return false;
        }

        Function function;
    };

    template <class Owner, class Function>
    struct TargetOf final : Calling<Function> {
        TargetOf(Owner owner, Function function) : Calling<Function>(std::move(function)), owner(std::move(owner)) {}

        const void* Object() const override { return owner ? &*owner : nullptr; }

        void Call(Args... args) override {
            if constexpr (std::is_member_function_pointer_v<Function>) {
                std::invoke(this->function, *owner, args...);
            } else {
                this->function(args...);
            }
        }

        Owner owner;
    };

    // Stands in for the object of a callback that has none, and so never expires.
    static constexpr char kNoObject = 0;

    template <class Owner, class Function>
    Callback(Owner owner, Function function, Bound) {
        if constexpr (std::is_assignable_v<Function&, std::nullptr_t>) {
            if (!function) return;
        }
        _target = std::make_shared<TargetOf<Owner, Function>>(std::move(owner), std::move(function));
    }

    std::shared_ptr<Target> _target;
};

// Callbacks in the order they were added. Any of them may change the list, or raise it again, while it is being raised:
// one that is removed is not called any more, one that is added waits for the next time.
template <class... Args>
class CallbackList {
public:
    // Holds every entry at its index for as long as it lives, for callers that need a loop of their own.
    class Walk {
    public:
        explicit Walk(CallbackList& list) : count(list.Size()), _list(list) { ++_list._walks; }
        ~Walk() {
            --_list._walks;
            _list.DropDead();
        }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;

        void Call(size_t index, Args... args) const { _list._entries[index](args...); }

        const size_t count;  // when the walk began

    private:
        CallbackList& _list;
    };

    CallbackList() = default;
    CallbackList(const CallbackList&) = delete;
    CallbackList& operator=(const CallbackList&) = delete;

    void Add(Callback<Args...> callback) { _entries.push_back(std::move(callback)); }

    // Removes the first equal entry, if there is one.
    void Remove(const Callback<Args...>& callback) {
        if (const auto entry = std::ranges::find(_entries, callback); entry != _entries.end()) *entry = {};
        DropDead();
    }

    void AddAll(const CallbackList& other) {
        for (const auto& callback : other._entries) Add(callback);
    }

    void RemoveAll(const CallbackList& other) {
        for (const auto& callback : other._entries) Remove(callback);
    }

    size_t Size() const { return _entries.size(); }

    void operator()(Args... args) {
        if (_entries.empty()) return;
        const Walk walk(*this);
        for (size_t i = 0; i < walk.count; ++i) walk.Call(i, args...);
    }

private:
    void DropDead() {
        if (_walks == 0) std::erase_if(_entries, [](const auto& callback) { return !callback; });
    }

    std::vector<Callback<Args...>> _entries;
    int _walks = 0;
};

}  // namespace Platform
