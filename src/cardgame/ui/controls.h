// The small controls of the settings, statistics and win screens.
#pragma once

#include "cardgame/ui/kit.h"
#include "platform/ui/slider.h"
#include "platform/ui/switch_animator.h"

namespace Solitaire {

// Fires ButtonPressedSignal for the button on its object, to be counted and sounded.
class ButtonPressedEventEmitter final : public Component {
public:
    explicit ButtonPressedEventEmitter(std::string buttonName) : _buttonName(std::move(buttonName)) {}

private:
    void OnCreate() override;

    std::string _buttonName;
};

// An on/off switch. A click only starts the slide; the state changes when the knob arrives.
class ToggleButton final : public UI::Button {
public:
    ToggleButton(UI::Graphic& face, const UI::ButtonColors& colors, UI::SwitchAnimator& animator, UI::Text* text,
                 std::string textOn, std::string textOff);

    bool IsOn() const { return _isOn; }

    // Reports to OnToggled even when the state stays the same.
    void SetIsOn(bool isOn);

    CallbackList<> OnBeforeOn;
    CallbackList<> OnAfterOn;
    CallbackList<> OnBeforeOff;
    CallbackList<> OnAfterOff;
    CallbackList<bool> OnToggled;

private:
    void OnEnable() override { ShowState(); }
    void OnClick() override { _animator->SetTrigger("Toggle"); }

    void OnTogglePreOn() { OnBeforeOn(); }
    void OnToggleOn() { Arrive(true, OnAfterOn); }
    void OnTogglePreOff() { OnBeforeOff(); }
    void OnToggleOff() { Arrive(false, OnAfterOff); }

    void Arrive(bool isOn, CallbackList<>& after);
    void ShowState();
    void ShowCaption();

    Handle<UI::SwitchAnimator> _animator;
    Handle<UI::Text> _text;
    std::string _textOn;
    std::string _textOff;
    bool _isOn = false;
};

// Exactly one of several.
class RadioButtons final : public Component {
public:
    struct RadioButton {
        Handle<UI::Button> button;
        Handle<UI::Image> image;
    };

    RadioButtons(std::vector<RadioButton> radios, Sprite on, Sprite off, Color colorOn, Color colorOff);

    int ActiveIndex() const { return _activeIndex; }

    // Clamps the index, and reports it even when it stays the same.
    void SetActiveIndex(int index);

    CallbackList<int> OnValueChanged;

private:
    void OnCreate() override;

    Sprite _sprRadioOn;
    Sprite _sprRadioOff;
    Color _colorOn;
    Color _colorOff;
    std::vector<RadioButton> _radios;
    int _activeIndex = 0;
};

// Keeps a slider's value, multiplied, in a label. The format's {0} stands for it.
class SliderTextBinder final : public Component {
public:
    SliderTextBinder(UI::Text& text, UI::Slider& slider, std::string format = "D", float multiplier = 1)
        : _text(&text), _slider(&slider), _format(std::move(format)), _multiplier(multiplier) {}

    void SetValue(float value);

private:
    void OnCreate() override;

    Handle<UI::Text> _text;
    Handle<UI::Slider> _slider;
    std::string _format;
    float _multiplier;
};

// One row of a table of figures.
class StatisticsCellUI final : public Component {
public:
    static StatisticsCellUI& Build(Object& root);

    void SetTitle(std::string title) { textTitle->SetText(std::move(title)); }
    void SetValue(std::string value) { textValue->SetText(std::move(value)); }
    void SetBGColor(Color color) { imgBackground->color = color; }

    Handle<UI::Image> imgBackground;
    Handle<UI::Text> textTitle;
    Handle<UI::Text> textValue;
};

}  // namespace Solitaire
