#include "cardgame/ui/device_screen.h"

#include <utility>

namespace GameCore::UniversalUI {

// Runs on creation and on every frame. A device orientation that is neither portrait nor landscape
// leaves Orientation as it was, yet still leads to a report. The _waits test keeps a changed shape
// from starting another coroutine on each frame of a wait.
void DeviceScreen::Watch() {
    using enum Screen::DeviceOrientation;

    const Screen::DeviceOrientation device = Screen::Current().orientation;
    if (std::exchange(_previousOrientation, device) != device) {
        if (device == Portrait || device == PortraitUpsideDown) Orientation = Orientation::Portrait;
        if (device == LandscapeLeft || device == LandscapeRight) Orientation = Orientation::Landscape;
        StartCoroutine(ReportWhenSizeAgrees());
    } else if (Screen::Current() != _reportedShape && _waits == 0) {
        StartCoroutine(ReportWhenSizeAgrees());
    }
}

bool DeviceScreen::SizeAgrees() {
    // Right after a turn to landscape, a size of 1080 by 1920 fails until it becomes 1920 by 1080;
    // a square passes either way.
    return IsPortrait() ? Screen::Size().x <= Screen::Size().y : Screen::Size().x >= Screen::Size().y;
}

Platform::Routine DeviceScreen::ReportWhenSizeAgrees() {
    ++_waits;
    co_await Platform::WaitUntil(SizeAgrees);
    --_waits;
    _reportedShape = Screen::Current();
    OnChanged(Orientation);
}

}  // namespace GameCore::UniversalUI
