// A sprite in a rectangle, or without one a plain fill. A sprite that has a border keeps it while the rest stretches.
#pragma once

#include "platform/ui/graphic.h"

namespace Platform::UI {

class Image final : public Graphic {
public:
    explicit Image(Sprite sprite = {}, Color tint = kWhite) : sprite(sprite) { color = tint; }

    // Without a picture it keeps its size.
    void SetNativeSize() {
        if (sprite) Rect().sizeDelta = sprite.Size() * spriteScale;
    }

    // What it adds to the picture, for effects that lie on top of it.
    Quad MakeQuad() const;

    Sprite sprite;
    float spriteScale = 1;       // canvas units per unit of the sprite, for its border and its native size
    bool preserveAspect = true;  // for a sprite without a border
    bool isEmptyWithoutSprite = false;
    float cornerRadius = 0;  // for a sprite; a plain fill stays square
    float fillAmount = 1;    // how much of it shows, from the left

private:
    void OnDraw(Picture& picture) override;
};

}  // namespace Platform::UI
