// Sizes the camera so that a design rectangle, one for each orientation, is always wholly in view, and tells the
// layouts how much of the world that shows.
#pragma once

#include "cardgame/ui/device_screen.h"
#include "platform/scene/camera.h"

namespace Solitaire {

class CameraAutoSize final : public Platform::Component {
public:
    explicit CameraAutoSize(Platform::Camera& camera) : _camera(&camera) {}

    float Width() const { return _width; }
    float Height() const { return _height; }
    float Left() const { return -_width / 2; }
    float Right() const { return _width / 2; }
    float Top() const { return _height / 2; }
    float Bottom() const { return -_height / 2; }

    // The design rectangle that the last fit kept wholly in view: the view is that, or longer one way.
    glm::vec2 DesignSize() const { return _designSize; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Fit(Orientation orientation);

    Platform::Handle<Platform::Camera> _camera;
    float _defautPortraitAspect = 0.5625f;
    float _defaultPortraitOrthoSize = 9.6f;
    float _defautLandscapeAspect = 1.7777778f;
    float _defaultLandscapeOrthoSize = 5.4f;
    float _width = 0;
    float _height = 0;
    glm::vec2 _designSize{0};
};

// Scales the sprite on its object until it covers the view. It must be created after the camera fit, so that it hears
// of each change after it.
class SpriteBackgroundEnvelop final : public Platform::Component {
    void OnCreate() override;
    void OnDestroy() override;
    void Fit(Orientation);
};

}  // namespace Solitaire
