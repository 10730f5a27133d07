// Something to click. Some graphic on or under its object must be a raycast target.
#pragma once

#include "platform/core/callback.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"

namespace Platform::UI {

struct ButtonColors {
    Color normal = kClear;
    Color hovered = kClear;
    Color pressed = kClear;
    float disabledAlpha = 1;  // for the whole button
};

class Button : public Control {
public:
    // The face takes the colour of the button's state.
    Button(Graphic& face, const ButtonColors& colors);

    CallbackList<> onClick;

protected:
    void OnClick() override { onClick(); }

private:
    void OnCreate() override;
    void OnLateFrame() override;

    Handle<Graphic> _face;
    Handle<CanvasGroup> _group;
    ButtonColors _colors;
};

}  // namespace Platform::UI
