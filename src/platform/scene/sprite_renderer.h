// Shows a sprite in the world, centred on its object. Among sprites of equal depth, those later in the tree are in
// front, so the parts of one card never mix with another's.
#pragma once

#include "platform/scene/color.h"
#include "platform/scene/component.h"
#include "platform/scene/sprite.h"

namespace Platform {

class SpriteRenderer final : public Component {
public:
    explicit SpriteRenderer(Sprite sprite = {}) : sprite(sprite) {}

    // In world units, at scale 1.
    glm::vec2 Size() const { return sprite.Size() / Sprite::kUnitsPerWorldUnit; }

    Sprite sprite;
    Color color = kWhite;

private:
    void OnDraw(Picture& picture) override;
};

}  // namespace Platform
