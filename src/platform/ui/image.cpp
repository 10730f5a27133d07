/*
 * Turns an image's rectangle, sprite and settings into the one quad that it draws.
 */
#include "platform/ui/image.h"

namespace Platform::UI {

Quad Image::MakeQuad() const {
    const RectTransform& rect = Rect();
    const Placement& placement = rect.OnScreen();
    Quad quad = BlankQuad(placement);
    quad.rotation = Owner().localRotation;

    if (sprite) {
        const glm::vec4 border = sprite.Border();
        glm::vec2 size = rect.Size() * placement.pixelsPerUnit;
        float borderScale = 0;
        if (border != glm::vec4(0)) {
            // Where there is no room for both ends they shrink, so that a pill stays round.
            const glm::vec2 room = round(size) / max(glm::vec2(border[0] + border[2], border[1] + border[3]), 1.f);
            // Borders of 20 at both ends in 30 pixels leave a scale of at most 30 / 40 = 0.75. The
            // 1 avoids a division by zero along an axis without borders.
            borderScale = std::min({spriteScale * placement.pixelsPerUnit, room.x, room.y});
        } else if (preserveAspect) {
            // A sprite of 100 by 50 in 200 by 200 takes the smaller factor, 2, and becomes 200 by
            // 100.
            size = sprite.Size() * std::min(size.x / sprite.Size().x, size.y / sprite.Size().y);
        }

        // Taken before the zoom, so scaling the object changes the box but not the artwork's size.
        const glm::ivec2 raster = round(size);
        const int radius = std::lround(cornerRadius * placement.pixelsPerUnit);
        quad.content = Artwork{sprite, raster.x, raster.y, borderScale, radius};
        const glm::vec2 shown = round(size * placement.zoom);
        quad.box.min = round(placement.box.Centre() - shown / 2.f);
        quad.box.max = quad.box.min + shown;
    } else if (!isEmptyWithoutSprite) {
        quad.box = {round(placement.box.min), round(placement.box.max)};
    }

    if (fillAmount < 1) {
        // Cuts the clip rather than the box, so the artwork is not squeezed: a box from 100 to 300
        // filled to 0.25 ends at 150.
        quad.clip.max.x = std::min(quad.clip.max.x, std::round(std::lerp(quad.box.min.x, quad.box.max.x, fillAmount)));
    }
    return quad;
}

void Image::OnDraw(Picture& picture) {
    picture.Add(MakeQuad());
}

}  // namespace Platform::UI
