// Hands the player's touches to the controls. A press goes to the nearest control at or above the object that was hit.
// If it then travels and that control has no use for the drag, the nearest one that has takes over, which is how a list
// can be scrolled by its buttons.
#pragma once

#include "platform/scene/input.h"
#include "platform/ui/rect_transform.h"

namespace Platform::UI {

// Points are screen pixels.
class Control : public Component {
public:
    // Also false under a canvas group that is switched off.
    bool IsInteractable() const;

    bool IsHovered() const;
    bool IsPressed() const;

    bool interactable = true;

protected:
    // The travel is counted from the press.
    virtual bool TakesDrag(glm::vec2 /*travel*/) const { return false; }

    virtual void OnPress(glm::vec2 /*point*/) {}
    virtual void OnDrag(glm::vec2 /*point*/) {}
    virtual void OnRelease() {}

    // After the release, when that was on this control too.
    virtual void OnClick() {}

    // False passes it on to the controls above.
    virtual bool OnWheel(float /*notches*/) { return false; }

private:
    friend class EventSystem;
};

class EventSystem final : public Component {
public:
    // Creates the one that the world needs, unless it is there.
    static void Require();

private:
    friend class Control;

    void OnFrame() override;
    void Press(glm::vec2 point);
    void Move(glm::vec2 point);
    void Release(bool isClick);

    Handle<Control> _pointedAt;
    Handle<Control> _pressed;
    glm::vec2 _pressPoint{0};
};

}  // namespace Platform::UI
