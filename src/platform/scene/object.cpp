#include "platform/scene/object.h"

#include "platform/scene/world.h"

namespace Platform {

Object& Object::Create(std::string name, Object* parent) {
    auto& siblings = parent ? parent->_children : World::Current()._roots;
    return *siblings.emplace_back(std::unique_ptr<Object>(new Object(std::move(name), parent)));
}

void Object::SetActive(bool isActive) {
    if (std::exchange(_isActive, isActive) != isActive) ForEachComponent(&Component::FollowOwnersActivity);
}

void Object::KeepAcrossScenes() {
    if (_parent) throw std::logic_error("Only a root can be kept across scenes, not " + name);
    _isKeptAcrossScenes = true;
}

void Object::Destroy() {
    World::Current()._doomed.emplace_back(this);
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    Component& attached = *_components.emplace_back(std::move(component));
    attached._owner = this;
    World::Current().Welcome(attached);
    return attached;
}

void Object::ForEachComponent(void (Component::*visit)()) {
    for (size_t i = 0; i < _components.size(); ++i) (*_components[i].*visit)();
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->ForEachComponent(visit);
}

}  // namespace Platform
