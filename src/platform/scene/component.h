// A piece of behaviour on a scene object. The world calls it at the moments below; what a call throws is logged, and
// the frame goes on.
#pragma once

#include "platform/core/handle.h"
#include "platform/core/routine_scheduler.h"

namespace Platform {

class Object;
struct Picture;

class Component : public Trackable {
public:
    // The object that carries this component. Known from OnCreate on, not yet in the constructor.
    Object& Owner() const;

    // True between OnEnable and OnDisable.
    bool IsEnabled() const { return _isEnabled; }

    // Runs the routine's first step at once. It is stopped when this component is destroyed.
    RoutineHandle StartCoroutine(Routine routine);

protected:
    // Once, when the object first becomes active. The scene or template that it belongs to is complete by then,
    // but components that were added after this one are not created yet: a builder adds a controller last.
    virtual void OnCreate() {}

    // Whenever the object becomes active or inactive, by itself or with a parent.
    virtual void OnEnable() {}
    virtual void OnDisable() {}

    // Once, before the first OnFrame and before the object is first drawn.
    virtual void OnFirstFrame() {}

    // In every frame while enabled, components in the order they were created.
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}

    // After the late calls, parents before children. It must not create or destroy anything.
    virtual void OnDraw(Picture& /*picture*/) {}

    // When the program goes to the background (true) and when it comes back (false).
    virtual void OnPause(bool /*isPaused*/) {}

    // Only after an OnCreate. Everything that is destroyed along with this component is still there.
    virtual void OnDestroy() {}

private:
    friend class Object;
    friend class World;

    void FollowOwnersActivity();
    void Retire();

    Object* _owner = nullptr;
    bool _isUnderConstruction = false;
    bool _isCreated = false;
    bool _isEnabled = false;
    bool _hasHadFirstFrame = false;
    bool _isRetired = false;
};

}  // namespace Platform
