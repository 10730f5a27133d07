/*
 * Turns clicks and drags on a track into a value, and places the fill and the knob by it. OnPress
 * stores the point, OnDrag decides whether the movement is a slide, and both OnDrag and OnClick
 * end in SlideTo and SetValue.
 */
#include "platform/ui/slider.h"

#include <utility>

namespace Platform::UI {

Slider::Slider(RectTransform& track, RectTransform& fill, RectTransform& knob)
    : _track(&track), _fill(&fill), _knob(&knob) {
    ShowValue();
}

void Slider::SetValue(float value) {
    value = std::clamp(value, 0.f, 1.f);
    // Compared after clamping, so a drag beyond the end of the track reports 1 once and then stays
    // quiet.
    if (std::exchange(_value, value) == value) return;
    ShowValue();
    onValueChanged(value);
}

bool Slider::TakesDrag(glm::vec2 travel) const {
    constexpr float kTremble = 3;  // pixels
    // A travel of (5, 2) starts a slide; (2, 0) is too short and (5, 8) too steep. Once sliding,
    // any direction will do until the next press.
    return _isSliding || std::abs(travel.x) > std::max(std::abs(travel.y), kTremble);
}

void Slider::OnPress(glm::vec2 point) {
    _pressPoint = point;
    _isSliding = false;
}

void Slider::OnDrag(glm::vec2 point) {
    _isSliding = TakesDrag(point - _pressPoint);
    if (_isSliding) SlideTo(point);
}

void Slider::OnClick() {
    if (!_isSliding) SlideTo(_pressPoint);
}

void Slider::SlideTo(glm::vec2 point) {
    const Box& track = _track->OnScreen().box;
    if (!track.IsEmpty()) SetValue((point.x - track.min.x) / track.Size().x);
}

void Slider::OnLateFrame() {
    _knob->Owner().localScale = glm::vec3(IsPressed() ? 1.2f : IsHovered() ? 1.1f : 1);
}

void Slider::ShowValue() {
    _fill->anchorMax.x = _knob->anchorMin.x = _knob->anchorMax.x = _value;
}

}  // namespace Platform::UI
