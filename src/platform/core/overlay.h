// A developers' panel of Dear ImGui widgets that the front end lays over the game. While it is shown, all input is its
// own. Main thread only.
#pragma once

#include "platform/core/handle.h"

namespace Platform {

class Overlay : public Trackable {
public:
    virtual bool IsShown() const = 0;
    virtual void SetShown(bool isShown) = 0;

    // Once a frame while it is shown, between ImGui's NewFrame and Render. The unit is the pixel, and the font is as
    // large as suits the screen.
    virtual void Compose() = 0;
};

}  // namespace Platform
