// A value from 0 to 1 that is set by a click or by dragging a knob along a track. A drag that sets off across the track
// is left to the list that the slider lies in.
#pragma once

#include "platform/core/callback.h"
#include "platform/ui/event_system.h"

namespace Platform::UI {

class Slider final : public Control {
public:
    // The fill and the knob are children of the track.
    Slider(RectTransform& track, RectTransform& fill, RectTransform& knob);

    float Value() const { return _value; }
    void SetValue(float value);

    CallbackList<float> onValueChanged;  // only for a different value

private:
    bool TakesDrag(glm::vec2 travel) const override;
    void OnPress(glm::vec2 point) override;
    void OnDrag(glm::vec2 point) override;
    void OnClick() override;
    void OnLateFrame() override;
    void SlideTo(glm::vec2 point);
    void ShowValue();

    Handle<RectTransform> _track;
    Handle<RectTransform> _fill;
    Handle<RectTransform> _knob;
    float _value = 0;
    glm::vec2 _pressPoint{0};
    bool _isSliding = false;
};

}  // namespace Platform::UI
