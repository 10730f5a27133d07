#include "cardgame/board/camera_auto_size.h"

#include "framework/locator.h"
#include "platform/scene/object.h"
#include "platform/scene/sprite_renderer.h"

namespace Solitaire {

using GameCore::Locator;

void CameraAutoSize::OnCreate() {
    Locator<CameraAutoSize>::Set(this);
    DeviceScreen::OnChanged.Add({this, &CameraAutoSize::Fit});
    Fit(DeviceScreen::Orientation);
}

void CameraAutoSize::OnDestroy() {
    DeviceScreen::OnChanged.Remove({this, &CameraAutoSize::Fit});
}

void CameraAutoSize::Fit(Orientation orientation) {
    const float aspect = Screen::Aspect();
    float& size = _camera->orthographicSize;
    const auto fit = [&](float designAspect, float designSize) {
        size = aspect < designAspect ? designAspect / aspect * designSize : designSize;
        _designSize = {designAspect * 2 * designSize, 2 * designSize};
    };

    if (orientation == Orientation::Landscape) fit(_defautLandscapeAspect, _defaultLandscapeOrthoSize);
    if (orientation == Orientation::Portrait) fit(_defautPortraitAspect, _defaultPortraitOrthoSize);
    _width = aspect * 2 * size;
    _height = 2 * size;
}

void SpriteBackgroundEnvelop::OnCreate() {
    DeviceScreen::OnChanged.Add({this, &SpriteBackgroundEnvelop::Fit});
    Fit(DeviceScreen::Orientation);
}

void SpriteBackgroundEnvelop::OnDestroy() {
    DeviceScreen::OnChanged.Remove({this, &SpriteBackgroundEnvelop::Fit});
}

void SpriteBackgroundEnvelop::Fit(Orientation) {
    const CameraAutoSize& view = *Locator<CameraAutoSize>::Instance();
    const glm::vec2 size = Platform::Handle<Platform::SpriteRenderer>(Owner().Find<Platform::SpriteRenderer>())->Size();
    const float scale = std::max(view.Width() / size.x, view.Height() / size.y);
    Owner().localScale = {scale, scale, 1};
}

}  // namespace Solitaire
