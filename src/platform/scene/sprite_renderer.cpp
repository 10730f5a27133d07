#include "platform/scene/sprite_renderer.h"

#include "platform/scene/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/picture.h"

namespace Platform {

void SpriteRenderer::OnDraw(Picture& picture) {
    if (!sprite) return;
    const Object& owner = Owner();
    const Camera& camera = Camera::Main();
    const glm::vec3 position = owner.Position();
    const glm::vec2 scale = abs(glm::vec2(owner.Scale())) * camera.PixelsPerUnit();

    // Whole pixels keep the picture sharp. They are counted from the parent, so that its parts move as one.
    const glm::vec2 origin = camera.WorldToScreen(owner.Parent() ? owner.Parent()->Position() : position);
    const glm::vec2 size = round(Size() * scale);
    const glm::vec2 corner = round(origin) + round(camera.WorldToScreen(position) - origin - size / 2.f);

    // A card that is being turned over is squeezed, not drawn afresh.
    const glm::ivec2 raster = round(Size() * std::max(scale.x, scale.y));
    picture.Add({.content = Artwork{sprite, raster.x, raster.y},
                 .box = {corner, corner + size},
                 .tint = color,
                 .rotation = owner.Rotation(),
                 .depth = position.z});
}

}  // namespace Platform
