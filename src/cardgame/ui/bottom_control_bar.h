// A bar along the bottom edge that slides out of sight and back.
#pragma once

#include "cardgame/ui/kit.h"

namespace Solitaire {

class BottomControlBar final : public Component {
public:
    explicit BottomControlBar(UI::RectTransform& rect) : _rt(&rect) {}

    // Does nothing during a slide.
    void Toggle();

    void Show(float time, float delay);
    void Hide(float time, float delay);

    bool IsShow() const { return _isShow; }
    bool IsTransiting() const { return _isTransiting; }

private:
    Callback<> BeginSlide(bool isShow);

    Handle<UI::RectTransform> _rt;
    bool _isShow = true;
    bool _isTransiting = false;
};

}  // namespace Solitaire
