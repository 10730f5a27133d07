// A window onto content that may be taller than it is. It follows a drag, coasts on after a flick, and obeys the wheel.
#pragma once

#include "platform/ui/event_system.h"
#include "platform/ui/image.h"

namespace Platform::UI {

class ScrollView final : public Control {
public:
    // Turns a rectangle into a scroll view. It asks for the content's height but makes do with less.
    static ScrollView& AddTo(RectTransform& viewport, Sprite thumb, Color thumbColor);

    ScrollView(RectTransform& content, RectTransform& thumb) : _content(&content), _thumb(&thumb) {}

    // Give it a layout group and fill it.
    RectTransform& Content() const { return *_content; }

    // How far the content has been pushed up, in canvas units.
    float Offset() const { return _content->anchoredPosition.y; }
    void ScrollTo(float offset);

private:
    float Range() const;

    bool TakesDrag(glm::vec2) const override { return Range() > 0; }
    void OnPress(glm::vec2 point) override;
    void OnDrag(glm::vec2 point) override;
    bool OnWheel(float notches) override;
    void OnLateFrame() override;

    Handle<RectTransform> _content;
    Handle<RectTransform> _thumb;
    float _pointerY = 0;
    float _lastOffset = 0;
    float _velocity = 0;  // units a second
};

}  // namespace Platform::UI
