/*
 * Converts between world units and screen pixels, measured from the middle of the screen, and
 * keeps the last enabled camera in a shared handle.
 */
#include "platform/scene/camera.h"

#include "platform/scene/screen.h"

namespace Platform {
namespace {

Handle<Camera> mainCamera;

}  // namespace

Camera& Camera::Main() {
    if (!mainCamera) throw std::logic_error("The scene has no camera");
    return *mainCamera;
}

float Camera::PixelsPerUnit() const {
    // At the default 5, a screen 1000 pixels high gives 100 pixels per unit.
    return Screen::Size().y / (2 * orthographicSize);
}

glm::vec2 Camera::WorldToScreen(glm::vec2 world) const {
    return world * PixelsPerUnit() + Screen::Size() / 2.f;
}

glm::vec2 Camera::ScreenToWorld(glm::vec2 screen) const {
    return (screen - Screen::Size() / 2.f) / PixelsPerUnit();
}

void Camera::OnEnable() {
    mainCamera = this;
}

}  // namespace Platform
