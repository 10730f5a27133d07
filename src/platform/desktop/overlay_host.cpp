#include "platform/desktop/overlay_host.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/scene/input.h"
#include "platform/scene/screen.h"

namespace Desktop {
namespace {

constexpr float kFontPoints = 20;
constexpr float kLinesInALargeWindow = 40;

bool IsInput(const SDL_Event& event) {
    return event.type >= SDL_KEYDOWN && event.type < SDL_CLIPBOARDUPDATE;
}

// By its sign or, on keyboards that have none, by its place.
bool IsBackquote(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN || event.key.repeat) return false;
    return event.key.keysym.sym == SDLK_BACKQUOTE || event.key.keysym.scancode == SDL_SCANCODE_GRAVE;
}

}  // namespace

bool OverlayHost::Take(const SDL_Event& event) {
    if (event.type == SDL_RENDER_DEVICE_RESET) _screen.reset();
    if (!_overlay || !IsInput(event)) return false;

    const bool isToggle = IsBackquote(event) && !(_screen && _screen->IsTyping());
    if (isToggle) _overlay->SetShown(!_overlay->IsShown());
    FollowOverlay();
    if (_screen) _screen->Queue(event);
    return isToggle || _screen;
}

bool OverlayHost::Update() {
    FollowOverlay();
    if (_screen) _screen->Compose([&] { _overlay->Compose(); });

    const bool isShown = _screen.has_value();
    return std::exchange(_wasShown, isShown) || isShown;
}

void OverlayHost::Paint() const {
    if (_screen) _screen->Paint();
}

// Not only the key opens and closes an overlay: its own buttons do, and so may the game.
void OverlayHost::FollowOverlay() {
    if (!_overlay || !_overlay->IsShown()) return _screen.reset();
    if (_screen && _screen->FontSize() == FontSize()) return;

    Input::ReportCancel();
    Input::ReportHover(std::nullopt);
    _screen.emplace(_window, _renderer, FontSize());
}

// Not every system says how dense its screen is, but there a window has many pixels.
int OverlayHost::FontSize() const {
    int widthInPoints = 0;
    SDL_GetWindowSize(&_window, &widthInPoints, nullptr);
    const glm::vec2 pixels = Screen::Size();
    const float byDensity = kFontPoints * pixels.x / static_cast<float>(std::max(widthInPoints, 1));
    return static_cast<int>(std::lround(std::max(byDensity, std::min(pixels.x, pixels.y) / kLinesInALargeWindow)));
}

}  // namespace Desktop
