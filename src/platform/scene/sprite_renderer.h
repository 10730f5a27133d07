// Shows a sprite in the world, centred on its object. Among sprites of equal depth, those later in the tree are in
// front, so the parts of one card never mix with another's.
#pragma once

#include <span>

#include "platform/scene/color.h"
#include "platform/scene/component.h"
#include "platform/scene/sprite.h"

namespace Platform {

class SpriteRenderer final : public Component {
public:
    explicit SpriteRenderer(Sprite sprite = {}) : sprite(sprite) {}

    // In world units, at scale 1.
    glm::vec2 Size() const { return sprite.Size() / Sprite::kUnitsPerWorldUnit; }

    // Draws the sprites of the children of one object as one picture, the first at the bottom, where and as large as
    // each would draw itself, in the colour of the first; those that are inactive or have no sprite are left out. One
    // picture is quicker to paint than several, and it stays the same wherever it is, so that it can be kept.
    static void DrawAsOne(std::span<const SpriteRenderer* const> sprites, Picture& picture);

    Sprite sprite;
    Color color = kWhite;
    bool drawsItself = true;  // false for one that is drawn as a part of one picture with others

private:
    // Where it lies, in screen pixels: as shown, and as it would be without a squeeze.
    struct Place {
        glm::vec2 corner, size;
        glm::vec2 unsqueezedCorner;
        glm::ivec2 raster;
        float depth;
    };

    Place PlaceOnScreen() const;
    void OnDraw(Picture& picture) override;
};

}  // namespace Platform
