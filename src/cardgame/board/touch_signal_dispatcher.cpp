#include "cardgame/board/touch_signal_dispatcher.h"

#include <utility>

#include <glm/geometric.hpp>

#include "cardgame/signals.h"
#include "platform/scene/camera.h"
#include "platform/scene/input.h"
#include "platform/ui/canvas.h"

namespace Solitaire {

using Input::TouchPhase;

template <class Signal>
void TouchSignalDispatcher::Report(glm::vec2 point) {
    SignalHub::Fire(Signal{.pos = point, .deltaPos = point - _lastPosition, .startPos = _startPosition});
}

void TouchSignalDispatcher::OnFrame() {
    const auto touch = Input::FirstTouch();
    if (!touch) return;
    if (!_isTouching && (touch->phase != TouchPhase::Began || Platform::UI::IsPointerOverUI(touch->position))) return;

    const glm::vec2 point = Platform::Camera::Main().ScreenToWorld(touch->position);
    switch (touch->phase) {
        case TouchPhase::Began:
            _isTouching = true;
            _startPosition = _lastPosition = point;
            return SignalHub::Fire(TouchBeganSignal{.pos = point});
        case TouchPhase::Moved: return Move(point);
        case TouchPhase::Stationary: return;
        case TouchPhase::Ended:
            _isTouching = false;
            return std::exchange(_isDragging, false) ? Report<DragEndedSignal>(point) : Report<TouchEndedSignal>(point);
        case TouchPhase::Canceled: _isTouching = _isDragging = false; return Report<TouchCanceledSignal>(point);
    }
}

void TouchSignalDispatcher::Move(glm::vec2 point) {
    if (_isDragging) {
        Report<DragMovedSignal>(point);
    } else if (distance(point, _startPosition) > _dragThreshold) {
        _isDragging = true;
        Report<DragBeganSignal>(point);
    }
    _lastPosition = point;
}

}  // namespace Solitaire
