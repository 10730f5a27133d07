// An upright rectangle, given by two opposite corners.
#pragma once

#include <glm/common.hpp>
#include <glm/vec2.hpp>

namespace Platform {

struct Box {
    static Box Around(glm::vec2 centre, glm::vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }

    glm::vec2 Size() const { return max - min; }
    glm::vec2 Centre() const { return (min + max) / 2.f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }

    // The edges count as inside.
    bool Contains(glm::vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }

    Box Overlap(const Box& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

    bool operator==(const Box&) const = default;

    glm::vec2 min{0};
    glm::vec2 max{0};
};

}  // namespace Platform
