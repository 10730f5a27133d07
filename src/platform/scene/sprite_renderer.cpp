/*
 * Places sprites on the screen in whole pixels and adds them to the picture, one by one in OnDraw
 * or several as a single collage in DrawAsOne. Both rely on PlaceOnScreen, which gives two
 * placings: the box as it is seen, and the unsqueezed one, in which the layers of a collage are
 * laid out.
 */
#include "platform/scene/sprite_renderer.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "platform/scene/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/picture.h"

namespace Platform {
namespace {

// Undoes a turn: (0, 10) turned back by 90 degrees is (10, 0).
glm::vec2 TurnedBack(glm::vec2 offset, float degrees) {
    if (degrees == 0) return offset;
    const float angle = -degrees * std::numbers::pi_v<float> / 180;
    return {offset.x * std::cos(angle) - offset.y * std::sin(angle),
            offset.x * std::sin(angle) + offset.y * std::cos(angle)};
}

}  // namespace

void SpriteRenderer::DrawAsOne(std::span<const SpriteRenderer* const> sprites, Picture& picture) {
    const SpriteRenderer* first = nullptr;
    Collage collage;
    // Inside out, so that the first part sets all four edges.
    Box shown{glm::vec2(INFINITY), glm::vec2(-INFINITY)};
    Box unsqueezed = shown;
    std::vector<Place> places;
    for (const SpriteRenderer* part : sprites) {
        if (!part->sprite || !part->IsEnabled() || !part->Owner().IsActive()) continue;
        // Whole pixels are counted from the parent, so only parts that share one are sure to fit
        // together.
        if (first && part->Owner().Parent() != first->Owner().Parent()) {
            throw std::logic_error("Sprites drawn as one picture have one parent");
        }
        if (!first) first = part;
        const Place place = part->PlaceOnScreen();
        shown = {min(shown.min, place.corner), max(shown.max, place.corner + place.size)};
        unsqueezed = {min(unsqueezed.min, place.unsqueezedCorner),
                      max(unsqueezed.max, place.unsqueezedCorner + glm::vec2(place.raster))};
        collage.layers.push_back({Artwork{part->sprite, place.raster.x, place.raster.y}});
        places.push_back(place);
    }
    if (!first) return;

    // Measured from the top, as pictures are stored.
    for (size_t i = 0; i < places.size(); ++i) {
        collage.layers[i].left = static_cast<int>(places[i].unsqueezedCorner.x - unsqueezed.min.x);
        // With the top edge at 200, a layer 50 high whose corner is at 120 starts 200 - 170 = 30
        // down.
        collage.layers[i].top = static_cast<int>(
            unsqueezed.max.y - (places[i].unsqueezedCorner.y + static_cast<float>(places[i].raster.y)));
    }
    collage.width = static_cast<int>(unsqueezed.Size().x);
    collage.height = static_cast<int>(unsqueezed.Size().y);
    picture.Add({.content = std::move(collage),
                 .box = shown,
                 .tint = first->color,
                 .rotation = first->Owner().Rotation(),
                 .depth = places[0].depth});
}

SpriteRenderer::Place SpriteRenderer::PlaceOnScreen() const {
    const Object& owner = Owner();
    const Camera& camera = Camera::Main();
    const glm::vec3 position = owner.Position();
    // A mirrored object has a negative scale, but its size must stay positive.
    const glm::vec2 scale = abs(glm::vec2(owner.Scale())) * camera.PixelsPerUnit();

    // Whole pixels keep the picture sharp. They are counted from the parent, so that its parts move as one.
    const glm::vec2 origin = camera.WorldToScreen(owner.Parent() ? owner.Parent()->Position() : position);
    const glm::vec2 offset = camera.WorldToScreen(position) - origin;
    const glm::vec2 size = round(Size() * scale);
    // Origin and offset are rounded apart: when only the parent moves, its parts shift by the same
    // whole pixels.
    const glm::vec2 corner = round(origin) + round(offset - size / 2.f);

    // A card that is being turned over is squeezed, not drawn afresh.
    const float largest = std::max(scale.x, scale.y);
    // At scale 25 by 100, a size of 2 by 3 shows as 50 by 300, but the raster is 200 by 300 and
    // the squeeze 0.25 by 1. The raster stays the same while the larger scale does.
    const glm::ivec2 raster = round(Size() * largest);
    const glm::vec2 squeeze = largest > 0 ? scale / largest : glm::vec2(1);
    const glm::vec2 upright = TurnedBack(offset, owner.Rotation());
    // Nothing can be divided by a squeeze of 0, so the offset along that axis becomes 0.
    const glm::vec2 unsqueezedOffset{squeeze.x > 0 ? upright.x / squeeze.x : 0,
                                     squeeze.y > 0 ? upright.y / squeeze.y : 0};
    const glm::vec2 unsqueezedCorner = round(origin) + round(unsqueezedOffset - glm::vec2(raster) / 2.f);
    return {corner, size, unsqueezedCorner, raster, position.z};
}

void SpriteRenderer::OnDraw(Picture& picture) {
    // DrawAsOne does not look at drawsItself, so parts shown through it can have it off and not
    // appear twice.
    if (!sprite || !drawsItself) return;
    const Place place = PlaceOnScreen();
    picture.Add({.content = Artwork{sprite, place.raster.x, place.raster.y},
                 .box = {place.corner, place.corner + place.size},
                 .tint = color,
                 .rotation = Owner().Rotation(),
                 .depth = place.depth});
}

}  // namespace Platform
