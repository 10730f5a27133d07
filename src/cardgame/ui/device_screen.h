// Watches the screen and tells everything that lays itself out when it has to do so again: after a turn of the device,
// once the screen's size agrees with it, and after any other change of shape. There must be one from before the first
// object that reads Orientation until the end of the run.
#pragma once

#include "platform/core/callback.h"
#include "platform/scene/component.h"
#include "platform/scene/screen.h"

namespace GameCore::UniversalUI {

enum class Orientation { None = 0, Portrait = 1, Landscape = 2 };

class DeviceScreen final : public Platform::Component {
public:
    static bool IsPortrait() { return Orientation == GameCore::UniversalUI::Orientation::Portrait; }

    static inline GameCore::UniversalUI::Orientation Orientation{};
    static inline Platform::CallbackList<GameCore::UniversalUI::Orientation> OnChanged;

private:
    void OnCreate() override { Watch(); }
    void OnFrame() override { Watch(); }

    void Watch();
    static bool SizeAgrees();
    Platform::Routine ReportWhenSizeAgrees();

    static inline Screen::DeviceOrientation _previousOrientation{};
    Screen::Shape _reportedShape;
    int _waits = 0;
};

}  // namespace GameCore::UniversalUI

namespace Solitaire {

using GameCore::UniversalUI::DeviceScreen;
using GameCore::UniversalUI::Orientation;

}  // namespace Solitaire
