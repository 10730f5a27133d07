// Light that plays on an image. Each effect sits on an object under the image's, and goes when that is destroyed.
#pragma once

#include "platform/ui/image.h"

namespace Platform::UI {

class ImageEffect : public Component {
protected:
    // The image's shape, as white light of that strength.
    Quad Light(float strength) const;
};

// Brightens the whole image, at full strength to pure white.
class AdditiveEffect final : public ImageEffect {
public:
    float strength = 0;

private:
    void OnDraw(Picture& picture) override { picture.Add(Light(strength)); }
};

// A slanting band of light, which has crossed the image from left to right as its position goes from 0 to 1.
class ShineEffect final : public ImageEffect {
public:
    ShineEffect(float width, float brightness) : _width(width), _brightness(brightness) {}

    float position = 0;

private:
    void OnDraw(Picture& picture) override;

    float _width;  // to either side of its middle, as a fraction of the image's
    float _brightness;
};

}  // namespace Platform::UI
