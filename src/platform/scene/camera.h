// The view of the table: orthographic, centred on the origin, filling the screen.
#pragma once

#include <glm/vec2.hpp>

#include "platform/scene/component.h"

namespace Platform {

class Camera final : public Component {
public:
    // The one that was enabled last. Throws when the scene has none.
    static Camera& Main();

    float PixelsPerUnit() const;
    glm::vec2 WorldToScreen(glm::vec2 world) const;
    glm::vec2 ScreenToWorld(glm::vec2 screen) const;

    float orthographicSize = 5;  // half the visible height, in world units

private:
    void OnEnable() override;
};

}  // namespace Platform
