// Turns the first finger into touch and drag signals in world units. A touch that begins on the interface never
// reaches the table; one that begins on the table may pass over the interface.
#pragma once

#include <glm/vec2.hpp>

#include "platform/scene/component.h"

namespace Solitaire {

class TouchSignalDispatcher final : public Platform::Component {
public:
    explicit TouchSignalDispatcher(float dragThreshold = 0.1f) : _dragThreshold(dragThreshold) {}

private:
    void OnFrame() override;
    void Move(glm::vec2 point);

    template <class Signal>
    void Report(glm::vec2 point);

    float _dragThreshold;
    bool _isTouching = false;
    bool _isDragging = false;
    glm::vec2 _startPosition{0};
    glm::vec2 _lastPosition{0};
};

}  // namespace Solitaire
