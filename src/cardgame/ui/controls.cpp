/*
 * Turns the raw events of buttons, switches and sliders into state, looks and callbacks. Listeners
 * are attached in OnCreate, or in the constructor for ToggleButton. Both ToggleButton and
 * RadioButtons store the new state before they report it, so a listener that reads it back gets
 * the new value.
 */
#include "cardgame/ui/controls.h"

#include <fmt/core.h>

#include "cardgame/signals.h"

namespace Solitaire {

void ButtonPressedEventEmitter::OnCreate() {
    const Handle<UI::Button> button = Owner().Find<UI::Button>();
    button->onClick.Add({this, [this] { SignalHub::Fire(ButtonPressedSignal{.buttonName = _buttonName}); }});
}

ToggleButton::ToggleButton(UI::Graphic& face, const UI::ButtonColors& colors, UI::SwitchAnimator& animator,
                           UI::Text* text, std::string textOn, std::string textOff)
    : Button(face, colors),
      _animator(&animator),
      _text(text),
      _textOn(std::move(textOn)),
      _textOff(std::move(textOff)) {
    animator.onSlideBegan.Add({this, [this](bool isOn) { isOn ? OnTogglePreOn() : OnTogglePreOff(); }});
    animator.onSlideEnded.Add({this, [this](bool isOn) { isOn ? OnToggleOn() : OnToggleOff(); }});
}

void ToggleButton::SetIsOn(bool isOn) {
    _isOn = isOn;
    OnToggled(isOn);
    // A disabled switch skips its look here, because OnEnable calls ShowState and catches up with
    // the stored state.
    if (IsEnabled()) ShowState();
}

void ToggleButton::Arrive(bool isOn, CallbackList<>& after) {
    _isOn = isOn;
    ShowCaption();
    after();
    OnToggled(isOn);
}

void ToggleButton::ShowState() {
    _animator->SetTrigger(_isOn ? "InstantOn" : "InstantOff");
    ShowCaption();
}

void ToggleButton::ShowCaption() {
    if (_text) _text->SetText(_isOn ? _textOn : _textOff);
}

RadioButtons::RadioButtons(std::vector<RadioButton> radios, Sprite on, Sprite off, Color colorOn, Color colorOff)
    : _sprRadioOn(on), _sprRadioOff(off), _colorOn(colorOn), _colorOff(colorOff), _radios(std::move(radios)) {
    // An empty list would give the clamp in SetActiveIndex an upper bound of -1, below its lower
    // bound of 0, which is undefined behaviour.
    if (_radios.empty()) throw std::invalid_argument("There is nothing to choose from");
}

void RadioButtons::OnCreate() {
    for (int i = 0; i < std::ssize(_radios); ++i) {
        _radios[i].button->onClick.Add({this, [this, i] { SetActiveIndex(i); }});
    }
}

void RadioButtons::SetActiveIndex(int index) {
    // With three radios, 5 becomes 2 and -1 becomes 0.
    _activeIndex = std::clamp<int>(index, 0, _radios.size() - 1);
    OnValueChanged(_activeIndex);

    // The loop compares with _activeIndex rather than the argument, so a listener that has just
    // chosen another index still leaves the right radio marked.
    for (int i = 0; i < std::ssize(_radios); ++i) {
        const bool isChosen = i == _activeIndex;
        _radios[i].button->interactable = !isChosen;
        _radios[i].image->sprite = isChosen ? _sprRadioOn : _sprRadioOff;
        _radios[i].image->color = isChosen ? _colorOn : _colorOff;
    }
}

void SliderTextBinder::OnCreate() {
    // Fills the label from the slider's present value, without waiting for the first change.
    SetValue(_slider->Value());
    _slider->onValueChanged.Add({this, &SliderTextBinder::SetValue});
}

void SliderTextBinder::SetValue(float value) {
    _text->SetText(fmt::format(fmt::runtime(_format), _multiplier * value));
}

}  // namespace Solitaire
