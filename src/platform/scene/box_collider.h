// A rectangle to aim at, which moves, turns and scales with its object.
#pragma once

#include "platform/scene/box.h"
#include "platform/scene/object.h"

namespace Platform {

class BoxCollider final : public Component {
public:
    explicit BoxCollider(Box box) : _box(box) {}

    bool OverlapPoint(glm::vec2 world) const {
        return Owner().IsActiveInHierarchy() && _box.Contains(Owner().WorldToLocal({world, 0}));
    }

private:
    Box _box;  // in the object's own units
};

}  // namespace Platform
