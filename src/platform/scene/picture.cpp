/*
 * Sorts quads into those to paint and those that cannot be seen, from which only sprite artwork is
 * kept.
 */
#include "platform/scene/picture.h"

#include <glm/geometric.hpp>

namespace Platform {

void Picture::Add(Quad quad) {
    // A turned quad is judged by its diagonal, its widest reach: 50 for a box of 30 by 40.
    const Box reach =
        quad.rotation == 0 ? quad.box : Box::Around(quad.box.Centre(), glm::vec2(length(quad.box.Size())));
    const bool isVisible = quad.tint.a > 0 && !reach.Overlap(quad.clip).Overlap({{0, 0}, size}).IsEmpty();
    if (isVisible) {
        quads.push_back(std::move(quad));
    } else if (auto* artwork = std::get_if<Artwork>(&quad.content)) {
        outOfSight.push_back(std::move(*artwork));
    } else if (auto* collage = std::get_if<Collage>(&quad.content)) {
        for (Collage::Layer& layer : collage->layers) outOfSight.push_back(std::move(layer.artwork));
    }
}

}  // namespace Platform
