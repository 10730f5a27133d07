/*
 * Draws a slanted band of light across an image by adding clipped copies of the image's own quad
 * on top of it.
 */
#include "platform/ui/effects.h"

namespace Platform::UI {

Quad ImageEffect::Light(float strength) const {
    const Image* image = Owner().FindInParents<Image>();
    if (!image) throw std::logic_error("The effect has no image");

    Quad quad = image->MakeQuad();
    if (auto* artwork = std::get_if<Artwork>(&quad.content)) artwork->isSilhouette = true;
    quad.tint = WithAlpha(kWhite, quad.tint.a * std::clamp(strength, 0.f, 1.f));
    quad.isAdditive = true;
    return quad;
}

void ShineEffect::OnDraw(Picture& picture) {
    // Clips are upright, so the slant is a staircase of thin strips, and the soft edge a few bands one inside another.
    constexpr float kSlant = 0.5f;
    constexpr float kStripHeight = 2;
    constexpr int kBands = 3;

    // The bands add up: a brightness of 0.3 gives 0.2 each, so 0.6 in the middle and 0.2 at the
    // rim.
    const Quad light = Light(2 * _brightness / kBands);
    const glm::vec2 size = light.box.Size();
    // With a width of 0.2, the foot runs from -0.7 to 1.2 image widths, so the light starts and
    // ends just outside.
    const float foot = light.box.min.x + std::lerp(-_width - kSlant, 1 + _width, position) * size.x;

    for (float y = 0; y < size.y; y += kStripHeight) {
        for (int band = 1; band <= kBands; ++band) {
            const glm::vec2 middle{foot + kSlant * size.x * y / size.y, light.box.min.y + y};
            const float reach = _width * size.x * band / kBands;
            Quad strip = light;
            // Narrows the existing clip. Rounding lets neighbouring strips share an edge, as an
            // overlap would be lit twice.
            strip.clip = strip.clip.Overlap(
                {round(middle - glm::vec2(reach, 0)), round(middle + glm::vec2(reach, kStripHeight))});
            picture.Add(std::move(strip));
        }
    }
}

}  // namespace Platform::UI
