/*
 * Gives a spacer its preferred size from the screen's insets at the moment of the call.
 */
#include "shell/layout/universal_components.h"

#include "platform/scene/screen.h"

namespace GameCore::UniversalUI {

void UniversalSafeArea::SetPosition(SafeAreaPosition newPosition) {
    using enum SafeAreaPosition;

    position = newPosition;
    const Screen::Insets insets = Screen::SafeAreaInsets();
    // Only the axis across the chosen edge gets a size: Left with an inset of 40 gives 40 by 0,
    // and None gives 0 by 0.
    _layoutElement->width.preferred = position == Left ? insets.left : position == Right ? insets.right : 0;
    _layoutElement->height.preferred = position == Top ? insets.top : position == Bottom ? insets.bottom : 0;
}

}  // namespace GameCore::UniversalUI
