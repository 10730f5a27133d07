// Slides the knob of an on/off switch, and reports the first and last moment of each slide.
#pragma once

#include "platform/ui/image.h"

namespace Platform::UI {

class SwitchAnimator final : public Component {
public:
    struct Look {
        float travel;  // of the knob, either way from the middle
        Color off;     // the track's
        Color on;
    };

    SwitchAnimator(Image& track, RectTransform& knob, const Look& look);

    // "Toggle" slides to the other side; during a slide it waits its turn. "InstantOn" and "InstantOff" jump there
    // and report nothing. Any other name throws.
    void SetTrigger(std::string_view trigger);

    // With the side that the knob is heading for.
    CallbackList<bool> onSlideBegan;
    CallbackList<bool> onSlideEnded;

private:
    void Slide();
    void JumpTo(bool isOn);

    Handle<Image> _track;
    Handle<RectTransform> _knob;
    Look _look;
    Tween::Ptr _slide;
    bool _isOn = false;
    bool _isToggleWaiting = false;
};

}  // namespace Platform::UI
