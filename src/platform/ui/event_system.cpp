/*
 * Each frame finds the control under the pointer, offers it the wheel, then turns the first
 * touch's phase into press, drag, release and click calls. The pointed-at and pressed controls are
 * shared state, which the queries on a control read back through the single instance. A press
 * takes whatever the frame's lookup has just found, so the lookup has to come before the phase is
 * handled.
 */
#include "platform/ui/event_system.h"

#include <utility>

#include <glm/geometric.hpp>

#include "platform/ui/canvas.h"

namespace Platform::UI {
namespace {

constexpr float kDragThreshold = 8;  // canvas units

Handle<EventSystem> instance;

Control* ControlAt(glm::vec2 point) {
    const Object* hit = Canvas::Raycast(point);
    return hit ? hit->FindInParents<Control>() : nullptr;
}

Control* ControlAbove(const Control& control) {
    const Object* parent = control.Owner().Parent();
    return parent ? parent->FindInParents<Control>() : nullptr;
}

}  // namespace

bool Control::IsInteractable() const {
    for (const Object* object = &Owner(); object; object = object->Parent()) {
        if (const auto* group = object->Find<CanvasGroup>(); group && !group->interactable) return false;
    }
    return interactable && IsEnabled();
}

bool Control::IsHovered() const {
    // While a control is held no other counts as hovered, so a finger that slides across its
    // neighbours leaves them alone.
    return instance && instance->_pointedAt.Get() == this && (!instance->_pressed || IsPressed());
}

bool Control::IsPressed() const {
    return instance && instance->_pressed.Get() == this;
}

void EventSystem::Require() {
    if (instance) return;
    Object& object = Object::Create("EventSystem");
    object.KeepAcrossScenes();
    instance = &object.Add<EventSystem>();
}

void EventSystem::OnFrame() {
    const auto touch = Input::FirstTouch();
    if (touch && touch->phase == Input::TouchPhase::Began) Canvas::LayOutAll();

    const auto pointer = touch ? touch->position : Input::Hover();
    _pointedAt = pointer ? ControlAt(*pointer) : nullptr;

    if (Input::Wheel() != 0) {
        Control* control = _pointedAt.Get();
        // A control that is not interactable is passed over without being asked, and the climb
        // goes on above it.
        while (control && !(control->IsInteractable() && control->OnWheel(Input::Wheel()))) {
            control = ControlAbove(*control);
        }
    }

    if (!touch) return;
    switch (touch->phase) {
        case Input::TouchPhase::Began: return Press(touch->position);
        case Input::TouchPhase::Moved: return Move(touch->position);
        case Input::TouchPhase::Stationary: return;
        case Input::TouchPhase::Ended: return Release(_pointedAt == _pressed);
        case Input::TouchPhase::Canceled: return Release(false);
    }
}

void EventSystem::Press(glm::vec2 point) {
    _pressed = _pointedAt;
    _pressPoint = point;
    if (_pressed && _pressed->IsInteractable()) _pressed->OnPress(point);
}

void EventSystem::Move(glm::vec2 point) {
    if (!_pressed) return;

    // The threshold is scaled to pixels to match the points: at 2 pixels per unit, 8 units are 16
    // pixels of travel.
    const float threshold = kDragThreshold * RectTransform::Of(_pressed->Owner()).OnScreen().pixelsPerUnit;
    const glm::vec2 travel = point - _pressPoint;
    if (!_pressed->TakesDrag(travel) && length(travel) > threshold) {
        Control* heir = ControlAbove(*_pressed);
        while (heir && !heir->TakesDrag(travel)) heir = ControlAbove(*heir);
        if (heir) {
            // The old control gets its release but no click. The press point stays, so the heir's
            // travel still counts from the first touch.
            Release(false);
            _pressed = heir;
            if (heir->IsInteractable()) heir->OnPress(point);
        }
    }
    if (_pressed->IsInteractable()) _pressed->OnDrag(point);
}

void EventSystem::Release(bool isClick) {
    // Emptied before the callbacks run, so IsPressed is already false inside OnRelease and
    // OnClick.
    const Handle<Control> control = std::exchange(_pressed, {});
    if (!control) return;
    control->OnRelease();
    if (isClick && control->IsInteractable()) control->OnClick();
}

}  // namespace Platform::UI
