// A value from 0 to 1 that is set by dragging a knob along a track.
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
    bool TakesDrags() const override { return true; }
    void OnPress(glm::vec2 point) override { OnDrag(point); }
    void OnDrag(glm::vec2 point) override;
    void OnLateFrame() override;
    void ShowValue();

    Handle<RectTransform> _track;
    Handle<RectTransform> _fill;
    Handle<RectTransform> _knob;
    float _value = 0;
};

}  // namespace Platform::UI
