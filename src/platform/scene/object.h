// A named node of the scene tree. It owns its components and its children; the world owns the roots. Anybody else who
// keeps one beyond the current call keeps a Handle.
#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/scene/component.h"

namespace Platform {

class Object final : public Trackable {
public:
    // Without a parent it becomes a root of the current scene.
    static Object& Create(std::string name, Object* parent = nullptr);

    Object* Parent() const { return _parent; }
    const std::vector<std::unique_ptr<Object>>& Children() const { return _children; }

    // Inside a scene's or a template's builder, the component's OnCreate waits until the builder is done.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    // The first component of that kind, or null.
    template <class T>
    T* Find() const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    // The first component of that kind here or above, or null.
    template <class T>
    T* FindInParents() const {
        T* found = Find<T>();
        return found || !_parent ? found : _parent->FindInParents<T>();
    }

    // Where the local values below put it in the world. A smaller z is nearer the eye.
    glm::vec3 Position() const;
    void SetPosition(glm::vec3 position);
    glm::vec3 Scale() const { return _parent ? _parent->Scale() * localScale : localScale; }
    float Rotation() const { return _parent ? _parent->Rotation() + localRotation : localRotation; }
    glm::vec3 LocalToWorld(glm::vec3 point) const;
    glm::vec3 WorldToLocal(glm::vec3 point) const;

    void SetActive(bool isActive);
    bool IsActive() const { return _isActive; }
    bool IsActiveInHierarchy() const { return _isActive && (!_parent || _parent->IsActiveInHierarchy()); }

    // Lets a root, with all that is under it, survive every scene load.
    void KeepAcrossScenes();

    // Takes effect later in the frame, before anything more is drawn, so the caller may go on using the object.
    void Destroy();

    std::string name;
    glm::vec3 localPosition{0};
    glm::vec3 localScale{1};
    float localRotation = 0;  // degrees counter-clockwise

private:
    friend class World;

    Object(std::string name, Object* parent) : name(std::move(name)), _parent(parent) {}

    Component& Attach(std::unique_ptr<Component> component);

    // Visits this object's components, then those of its children. The visitor may add more of either.
    void ForEachComponent(void (Component::*visit)());

    Object* _parent;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<Object>> _children;
    bool _isActive = true;
    bool _isKeptAcrossScenes = false;
};

}  // namespace Platform
