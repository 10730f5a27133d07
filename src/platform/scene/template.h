// Something that the game makes copies of at run time: a card, a dialog, a row of a table. It is the function that
// builds one, so each copy's parts refer to each other and never to another copy's.
#pragma once

#include <functional>
#include <string>

#include "platform/scene/world.h"

namespace Platform {

template <class T>
class Template {
public:
    // The builder fills a fresh object and returns the component through which the copy is used.
    using Builder = std::function<T&(Object&)>;

    Template() = default;
    Template(std::string name, Builder builder) : _name(std::move(name)), _builder(std::move(builder)) {}

    // The copy goes with its parent, or without one with the scene.
    T& Instantiate(Object* parent = nullptr) const {
        if (!_builder) throw std::logic_error("The template is empty");

        Object& object = Object::Create(_name, parent);
        T* copy = nullptr;
        try {
            World::Current().Build([&] { copy = &_builder(object); });
        } catch (...) {
            object.Destroy();
            throw;
        }
        return *copy;
    }

private:
    std::string _name;
    Builder _builder;
};

}  // namespace Platform
