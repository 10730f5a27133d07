/*
 * Builds the tree of objects and carries points and activity through it. Points go up to the world
 * parent by parent and come back down from the root, while a change of activity goes down to the
 * components of the whole subtree. New components are tied to their owner and then announced to
 * the current world.
 */
#include "platform/scene/object.h"

#include <glm/trigonometric.hpp>

#include "platform/scene/world.h"

namespace Platform {
namespace {

glm::vec3 Turned(glm::vec3 point, float degrees) {
    if (degrees == 0) return point;
    const float sine = std::sin(glm::radians(degrees));
    const float cosine = std::cos(glm::radians(degrees));
    return {point.x * cosine - point.y * sine, point.x * sine + point.y * cosine, point.z};
}

}  // namespace

Object& Object::Create(std::string name, Object* parent) {
    auto& siblings = parent ? parent->_children : World::Current()._roots;
    return *siblings.emplace_back(std::unique_ptr<Object>(new Object(std::move(name), parent)));
}

glm::vec3 Object::Position() const {
    return _parent ? _parent->LocalToWorld(localPosition) : localPosition;
}

void Object::SetPosition(glm::vec3 position) {
    localPosition = _parent ? _parent->WorldToLocal(position) : position;
}

glm::vec3 Object::LocalToWorld(glm::vec3 point) const {
    // Scale, then turn, then move: (1, 0) at scale 2 and 90 degrees becomes (2, 0), then (0, 2),
    // and the position is added last.
    const glm::vec3 inParent = localPosition + Turned(point * localScale, localRotation);
    return _parent ? _parent->LocalToWorld(inParent) : inParent;
}

glm::vec3 Object::WorldToLocal(glm::vec3 point) const {
    const glm::vec3 inParent = _parent ? _parent->WorldToLocal(point) : point;
    // The same steps undone in reverse order.
    return Turned(inParent - localPosition, -localRotation) / localScale;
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
    // Set first, since FollowOwnersActivity reads it.
    attached._owner = this;
    World::Current().Welcome(attached);
    return attached;
}

void Object::ForEachComponent(void (Component::*visit)()) {
    // Counted by index and measured afresh each time, as a visit may lengthen the list and move
    // its storage.
    for (size_t i = 0; i < _components.size(); ++i) (*_components[i].*visit)();
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->ForEachComponent(visit);
}

}  // namespace Platform
