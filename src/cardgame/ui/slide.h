// The one way in which bars, sheets and toasts come and go.
#pragma once

#include "cardgame/ui/kit.h"

namespace Solitaire {

inline constexpr Tween::Ease kSlideEase = Tween::Ease::OutQuart;

// To an anchored Y. It takes the place of any slide that is under way, whose ending would otherwise undo this one's.
Tween::Animation& Slide(UI::RectTransform& rect, float toY, float time, float delay = 0);

// Up from just below its place, activated at once.
void SlideIn(UI::RectTransform& rect, float time, float delay, Callback<> then = {});

// Down from its place by its own height, deactivated at the end.
void SlideOut(UI::RectTransform& rect, float time, float delay, Callback<> then = {});

}  // namespace Solitaire
