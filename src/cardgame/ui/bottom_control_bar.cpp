/*
 * Tracks whether the bar is shown and whether it is moving, around the shared slide functions.
 * Show and Hide mark the bar as moving at once, delay included, but IsShow keeps its old answer
 * until the slide's end callback runs.
 */
#include "cardgame/ui/bottom_control_bar.h"

#include "cardgame/ui/slide.h"

namespace Solitaire {

void BottomControlBar::Toggle() {
    constexpr float kTime = 0.25f;
    if (!_isTransiting) _isShow ? Hide(kTime, 0) : Show(kTime, 0);
}

void BottomControlBar::Show(float time, float delay) {
    SlideIn(*_rt, time, delay, BeginSlide(true));
}

void BottomControlBar::Hide(float time, float delay) {
    SlideOut(*_rt, time, delay, BeginSlide(false));
}

Callback<> BottomControlBar::BeginSlide(bool isShow) {
    _isTransiting = true;
    return {this, [this, isShow] {
                _isTransiting = false;
                _isShow = isShow;
            }};
}

}  // namespace Solitaire
