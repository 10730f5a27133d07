/*
 * Takes a component through its life by comparing its flags with its owner's activity. Asking
 * again is harmless, as only a change leads to a callback, and after Retire neither activity nor
 * new routines are taken up.
 */
#include "platform/scene/component.h"

#include "platform/core/log.h"
#include "platform/scene/world.h"

namespace Platform {

Object& Component::Owner() const {
    if (!_owner) throw std::logic_error("The component is not on an object yet");
    return *_owner;
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    if (_isRetired) return {};
    return World::Current()._routines.Start(std::move(routine), this);
}

void Component::FollowOwnersActivity() {
    if (_isUnderConstruction || _isRetired) return;

    if (!_isCreated && _owner->IsActiveInHierarchy()) {
        _isCreated = true;
        World::Current()._components.emplace_back(this);
        World::Current().Guard([this] { OnCreate(); });
    }

    // Asked afresh: OnCreate may have switched the object off again.
    if (_isEnabled == _owner->IsActiveInHierarchy()) return;
    // Changed before the callback, so that a SetActive from within it meets the new state.
    _isEnabled = !_isEnabled;
    if (_isEnabled && !_hasHadFirstFrame) World::Current()._hasNewcomers = true;
    World::Current().Guard([this] { _isEnabled ? OnEnable() : OnDisable(); });
}

void Component::Retire() {
    // A second call does nothing.
    if (std::exchange(_isRetired, true)) return;
    if (std::exchange(_isEnabled, false)) Log::Guard([this] { OnDisable(); });
    if (_isCreated) Log::Guard([this] { OnDestroy(); });
    World::Current()._routines.StopAll(this);
}

}  // namespace Platform
