/*
 * Runs one slide at a time and remembers at most one further toggle. SetTrigger either jumps,
 * ending any slide, or calls Slide, whose tween reports its arrival and then starts the toggle
 * that waits.
 */
#include "platform/ui/switch_animator.h"

#include <utility>

namespace Platform::UI {
namespace {

constexpr float kSlideTime = 0.12f;

}  // namespace

SwitchAnimator::SwitchAnimator(Image& track, RectTransform& knob, const Look& look)
    : _track(&track), _knob(&knob), _look(look) {
    JumpTo(false);
}

void SwitchAnimator::SetTrigger(std::string_view trigger) {
    if (trigger == "InstantOn" || trigger == "InstantOff") return JumpTo(trigger == "InstantOn");
    if (trigger != "Toggle") throw std::invalid_argument("A switch has no trigger " + std::string(trigger));

    if (_slide && _slide->IsActive()) {
        // Toggles during a slide cancel out in pairs: two leave the switch where it is heading,
        // three count as one.
        _isToggleWaiting = !_isToggleWaiting;
    } else {
        Slide();
    }
}

void SwitchAnimator::Slide() {
    // Changes before the tween starts, so both callbacks and the tween's targets use the new side.
    _isOn = !_isOn;
    onSlideBegan(_isOn);

    const auto arrive = [this] {
        onSlideEnded(_isOn);
        // The flag is cleared before the next slide begins, so one waiting toggle makes one slide.
        if (std::exchange(_isToggleWaiting, false)) Slide();
    };
    const auto slide = Tween::Sequence();
    slide->Append(Tween::Value(*_knob, _knob->anchoredPosition.x, _isOn ? _look.travel : -_look.travel, kSlideTime))
        .Join(Tween::Value(*_track, _track->color, _isOn ? _look.on : _look.off, kSlideTime))
        .OnComplete({this, arrive});
    _slide = slide;
    slide->Play();
}

void SwitchAnimator::JumpTo(bool isOn) {
    if (_slide) _slide->Kill();
    _isOn = isOn;
    // Without this, a toggle left waiting would outlive the jump and follow the next slide.
    _isToggleWaiting = false;
    _knob->anchoredPosition.x = isOn ? _look.travel : -_look.travel;
    _track->color = isOn ? _look.on : _look.off;
}

}  // namespace Platform::UI
