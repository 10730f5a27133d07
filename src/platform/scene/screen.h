// The surface that the game is shown on, in pixels from its bottom left corner. The front end keeps it up to date.
#pragma once

#include "platform/scene/box.h"

namespace Screen {

// How the device is held. A window is held the way it is shaped.
enum class DeviceOrientation { Unknown = 0, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp };

struct Shape {
    // A plain window of that size, with nothing cut out of it.
    static Shape OfWindow(int width, int height);

    bool operator==(const Shape&) const = default;

    int width = 1;
    int height = 1;
    Platform::Box safeArea;  // the part that no notch or rounded corner hides
    DeviceOrientation orientation = DeviceOrientation::Unknown;
};

const Shape& Current();
void Set(const Shape& shape);

inline glm::vec2 Size() {
    return {Current().width, Current().height};
}

inline float Aspect() {
    return Size().x / Size().y;
}

// The thickness of the unsafe band along each edge.
struct Insets {
    float top, bottom, left, right;
};

Insets SafeAreaInsets();

}  // namespace Screen
