/*
 * Moves a rectangle up into place or down out of sight by its own height, switching its object on
 * before and off after.
 */
#include "cardgame/ui/slide.h"

namespace Solitaire {

Tween::Animation& Slide(UI::RectTransform& rect, float toY, float time, float delay) {
    // Ends any earlier slide of this rectangle, so that two never write the same position.
    Tween::Kill(rect, false);
    return Tween::Value(rect, rect.anchoredPosition.y, toY, time)->SetEase(kSlideEase).SetDelay(delay);
}

void SlideIn(UI::RectTransform& rect, float time, float delay, Callback<> then) {
    rect.Owner().SetActive(true);
    // A bar 56 high starts at -56 and waits there, out of sight, through the delay.
    rect.anchoredPosition.y = -rect.MeasureSize().y;
    Slide(rect, 0, time, delay).OnComplete(std::move(then));
}

void SlideOut(UI::RectTransform& rect, float time, float delay, Callback<> then) {
    rect.anchoredPosition.y = 0;
    const auto putAway = [&rect, then] {
        rect.Owner().SetActive(false);
        then();
    };
    Slide(rect, -rect.MeasureSize().y, time, delay).OnComplete({&rect, putAway});
}

}  // namespace Solitaire
