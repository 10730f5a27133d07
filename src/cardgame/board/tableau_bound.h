// The part of the world in which a touch or a drop means a certain pile.
#pragma once

#include <glm/vec2.hpp>

namespace Solitaire {

struct TableauBound {
    TableauBound(int id, float minX, float maxX, float minY, float maxY)
        : tableauId(id), minX(minX), maxX(maxX), minY(minY), maxY(maxY) {}

    bool IsHit(glm::vec2 point) const {
        return point.x >= minX && point.x <= maxX && point.y >= minY && point.y <= maxY;
    }

    int tableauId;
    float minX, maxX, minY, maxY;
};

}  // namespace Solitaire
