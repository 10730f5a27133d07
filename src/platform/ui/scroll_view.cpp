#include "platform/ui/scroll_view.h"

#include <utility>

#include "platform/core/clock.h"

namespace Platform::UI {
namespace {

constexpr float kFriction = 6;  // a coast covers its speed divided by this
constexpr float kRestingSpeed = 5;
constexpr float kWheelStep = 64;
constexpr float kThumbWidth = 4;

// Passes the content's wishes on, short of insisting on its height.
class Viewport final : public Component, public LayoutContent {
public:
    explicit Viewport(RectTransform& content) : _content(&content) {}

    Extent Wanted(Axis axis, const RectTransform&) override {
        return {axis == Vertical ? 0 : _content->Wanted(axis).min, _content->Wanted(axis).preferred};
    }

private:
    Handle<RectTransform> _content;
};

}  // namespace

ScrollView& ScrollView::AddTo(RectTransform& viewport, Sprite thumbSprite, Color thumbColor) {
    Object& owner = viewport.Owner();
    viewport.clipsChildren = true;
    RectTransform::Create("Touch area", owner).Owner().Add<Image>(Sprite(), kClear).raycastTarget = true;

    RectTransform& content = RectTransform::Create("Content", owner).Dock(1, 0);
    content.Owner().Add<ContentSizeFitter>(FitMode::Unconstrained, FitMode::PreferredSize);

    RectTransform& thumb = RectTransform::Create("Thumb", owner).Pin({1, 1}, {kThumbWidth, 0}, {-kThumbWidth / 2, 0});
    thumb.Owner().Add<Image>(thumbSprite, thumbColor);

    owner.Add<Viewport>(content);
    return owner.Add<ScrollView>(content, thumb);
}

void ScrollView::ScrollTo(float offset) {
    _content->anchoredPosition.y = std::clamp(offset, 0.f, Range());
}

float ScrollView::Range() const {
    const float excess = _content->Size().y - RectTransform::Of(Owner()).Size().y;
    return excess > 0.5f ? excess : 0;
}

void ScrollView::OnPress(glm::vec2 point) {
    _pointerY = point.y;
    _velocity = 0;
}

void ScrollView::OnDrag(glm::vec2 point) {
    ScrollTo(Offset() + (point.y - std::exchange(_pointerY, point.y)) / _content->OnScreen().pixelsPerUnit);
}

bool ScrollView::OnWheel(float notches) {
    _velocity -= notches * kWheelStep * kFriction;
    return Range() > 0;
}

void ScrollView::OnLateFrame() {
    const float step = Clock::DeltaTime();
    if (!IsPressed()) {
        // The distance that the friction leaves over the whole step, however long: a frame after a rest may be
        // seconds long, and a wheel notch must still carry the list as far as at sixty frames a second.
        const float coasted = Offset() + _velocity * -std::expm1(-kFriction * step) / kFriction;
        ScrollTo(coasted);
        _velocity *= std::exp(-kFriction * step);
        if (Offset() != coasted || std::abs(_velocity) < kRestingSpeed) _velocity = 0;
        if (_velocity != 0) Clock::WakeNextFrame();
    } else if (step > 0) {
        _velocity = std::lerp(_velocity, (Offset() - _lastOffset) / step, 0.4f);
    }
    _lastOffset = Offset();

    _thumb->Owner().SetActive(Range() > 0);
    if (Range() > 0) {
        _thumb->anchorMax.y = 1 - Offset() / _content->Size().y;
        _thumb->anchorMin.y = (Range() - Offset()) / _content->Size().y;
    }
}

}  // namespace Platform::UI
