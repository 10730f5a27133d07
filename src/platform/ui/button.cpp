/*
 * Recolours the face every late frame from the pointer's state, and dims the whole button through
 * a group while it is disabled.
 */
#include "platform/ui/button.h"

namespace Platform::UI {

Button::Button(Graphic& face, const ButtonColors& colors) : _face(&face), _colors(colors) {
    face.raycastTarget = true;
    face.color = colors.normal;
}

void Button::OnCreate() {
    // Without dimming, _group stays empty.
    if (_colors.disabledAlpha < 1) _group = &Owner().Add<CanvasGroup>();
}

void Button::OnLateFrame() {
    const bool isLit = IsHovered() && IsInteractable();
    _face->color = !isLit ? _colors.normal : IsPressed() ? _colors.pressed : _colors.hovered;
    if (_group) _group->alpha = interactable ? 1 : _colors.disabledAlpha;
}

}  // namespace Platform::UI
