// What fills a rectangle: an image or a text. An object has at most one.
#pragma once

#include "platform/tween/tween.h"
#include "platform/ui/layout.h"

namespace Platform::UI {

class Graphic : public Component {
public:
    RectTransform& Rect() const { return RectTransform::Of(Owner()); }

    Tween::Ptr DoFade(float alpha, float duration) { return Tween::Value(*this, color.a, alpha, duration); }

    Color color = kWhite;
    bool raycastTarget = false;  // takes the touches on its rectangle, even when it is transparent

protected:
    // A quad with this graphic's colour, clip and depth.
    Quad BlankQuad(const Placement& placement) const {
        return {.tint = WithAlpha(color, color.a * placement.alpha), .clip = placement.clip, .depth = placement.depth};
    }
};

}  // namespace Platform::UI
