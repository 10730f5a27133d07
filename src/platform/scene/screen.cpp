/*
 * Holds the one current shape of the surface and works out from it how far the safe area lies from
 * each edge.
 */
#include "platform/scene/screen.h"

#include <algorithm>

namespace Screen {
namespace {

Shape current;

}  // namespace

Shape Shape::OfWindow(int width, int height) {
    // At least one pixel, so that Aspect has no zero to divide by.
    width = std::max(width, 1);
    height = std::max(height, 1);
    const auto orientation = width > height ? DeviceOrientation::LandscapeLeft : DeviceOrientation::Portrait;
    return {width, height, {{0, 0}, {width, height}}, orientation};
}

const Shape& Current() {
    return current;
}

void Set(const Shape& shape) {
    current = shape;
}

Insets SafeAreaInsets() {
    const auto& [low, high] = current.safeArea;
    return {.top = current.height - high.y, .bottom = low.y, .left = low.x, .right = current.width - high.x};
}

}  // namespace Screen
