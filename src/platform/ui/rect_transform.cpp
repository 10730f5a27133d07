/*
 * Finds each rectangle's size and place in canvas units, then its place on the screen in pixels.
 * For each axis, Measure gathers wishes from the children upward, and Hang and Occupy fix the
 * boxes from the parent downward. Place then goes down the tree again to apply scale, alpha and
 * clip. It needs finished boxes on both axes, so it must follow the layout.
 */
#include "platform/ui/rect_transform.h"

#include "platform/ui/canvas.h"
#include "platform/ui/layout.h"

namespace Platform::UI {
namespace {

void Overlay(Extent& extent, const Extent& wish) {
    // A negative wish leaves what was there, so of several overlays the last one with a say wins,
    // field by field.
    if (wish.min >= 0) extent.min = wish.min;
    if (wish.preferred >= 0) extent.preferred = wish.preferred;
    if (wish.flexible >= 0) extent.flexible = wish.flexible;
}

}  // namespace

RectTransform& RectTransform::Create(std::string name, Object& parent) {
    return Object::Create(std::move(name), &parent).Add<RectTransform>();
}

RectTransform& RectTransform::Of(const Object& object) {
    if (auto* rect = object.Find<RectTransform>()) return *rect;
    throw std::logic_error(object.name + " has no rectangle");
}

RectTransform& RectTransform::Stretch(Padding margins) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {-margins.Total(Horizontal), -margins.Total(Vertical)};
    // Depends on the pivot of this moment, so changing that later moves the rectangle. Margins of
    // 10 left and 30 right with a central pivot give 10 - 20 = -10.
    anchoredPosition = glm::vec2(margins.left, margins.bottom) + pivot * sizeDelta;
    return *this;
}

RectTransform& RectTransform::Pin(glm::vec2 at, glm::vec2 size, glm::vec2 offset) {
    anchorMin = anchorMax = pivot = at;
    sizeDelta = size;
    anchoredPosition = offset;
    return *this;
}

RectTransform& RectTransform::Dock(float edge, float height) {
    Pin({0.5f, edge}, {0, height});
    anchorMin.x = 0;
    anchorMax.x = 1;
    return *this;
}

glm::vec2 RectTransform::MeasureSize() {
    if (auto* canvas = Owner().Find<Canvas>()) {
        canvas->LayOut();
    } else {
        if (!Owner().Parent()) throw std::logic_error(Owner().name + " is not on a canvas");
        RectTransform& parent = Of(*Owner().Parent());
        // Climbs to the canvas, whose layout passes over inactive children; those are then laid
        // out here in their parent's box.
        parent.MeasureSize();
        if (!Owner().IsActive()) LayOut(parent._box, parent._placement.pixelsPerUnit);
    }
    return Size();
}

void RectTransform::LayOut(const Box& parent, float pixelsPerUnit) {
    for (const Axis axis : {Horizontal, Vertical}) {
        Measure(axis, pixelsPerUnit);
        Hang(axis, parent);
    }
}

void RectTransform::Measure(Axis axis, float pixelsPerUnit) {
    _placement.pixelsPerUnit = pixelsPerUnit;
    // Children go first, since a group's wishes are made from theirs.
    ForEachChild([&](RectTransform& child) { child.Measure(axis, pixelsPerUnit); });

    Extent& wanted = _wanted[axis];
    const float given = std::max(sizeDelta[axis], 0.f);
    wanted = {given, given, 0};

    auto* content = Owner().Find<LayoutContent>();
    const auto* element = Owner().Find<LayoutElement>();
    const bool elementWins = element && element->layoutPriority > 0;
    // Later overlays win, so an element goes below the content or above it according to its
    // priority.
    if (element && !elementWins) Overlay(wanted, element->Wanted(axis));
    if (content) Overlay(wanted, content->Wanted(axis, *this));
    if (elementWins) Overlay(wanted, element->Wanted(axis));

    // The minimum is lowered first, because clamp needs its lower bound to be no greater than its
    // upper one.
    wanted.min = std::min(wanted.min, maxSize[axis]);
    wanted.preferred = std::clamp(wanted.preferred, wanted.min, maxSize[axis]);
}

void RectTransform::Hang(Axis axis, const Box& parent) {
    const float span = (anchorMax[axis] - anchorMin[axis]) * parent.Size()[axis];
    float length = std::max(span + sizeDelta[axis], 0.f);
    if (const auto* fitter = Owner().Find<ContentSizeFitter>()) {
        const float fitted = fitter->Fit(axis, _wanted[axis]).value_or(length);
        // Between separate anchors the fitted length may shrink the rectangle but not push it
        // beyond its anchored length.
        length = span > 0 ? std::min(fitted, length) : fitted;
    }
    // The pivot also picks the point between the anchors: stretched over 200 with pivot 1, a
    // fitted length of 50 starts at 150, against the right edge.
    const float hook = parent.min[axis] + anchorMin[axis] * parent.Size()[axis] + pivot[axis] * span;
    Occupy(axis, hook - pivot[axis] * length, length);
}

void RectTransform::Occupy(Axis axis, float start, float length) {
    const float excess = std::max(length - maxSize[axis], 0.f);

    // Sliding by whole pixels keeps a panel and everything on it in step.
    const float shift = std::round(anchoredPosition[axis] * _placement.pixelsPerUnit) / _placement.pixelsPerUnit;
    // What exceeds the maximum is cut about the pivot: 300 held to 200 with a central pivot loses
    // 50 at each end.
    _box.min[axis] = start + pivot[axis] * excess + shift;
    _box.max[axis] = _box.min[axis] + length - excess;

    auto* group = Owner().Find<LayoutGroup>();
    if (group) group->Arrange(axis, *this);
    ForEachChild([&](RectTransform& child) {
        // Children outside the group's care hang from their anchors in the box just settled.
        if (!group || !LayoutGroup::TakesPart(child)) child.Hang(axis, _box);
    });
}

void RectTransform::Place(const Placement& parent, const Box& parentBox) {
    const glm::vec2 pivotPoint = _box.min + pivot * Size();
    // Uses the parent's zoom alone. The object's own scale comes in afterwards, so it grows about
    // a pivot that stays put.
    const glm::vec2 pivotPixel = parent.box.min + (pivotPoint - parentBox.min) * parent.pixelsPerUnit * parent.zoom;

    _placement = parent;
    _placement.zoom *= glm::vec2(Owner().localScale);
    const glm::vec2 pixels = Size() * parent.pixelsPerUnit * _placement.zoom;
    _placement.box.min = pivotPixel - pivot * pixels;
    _placement.box.max = _placement.box.min + pixels;
    if (const auto* group = Owner().Find<CanvasGroup>()) _placement.alpha *= group->alpha;

    // The narrower clip goes into a copy for the children; the object itself keeps the clip it was
    // given.
    Placement inside = _placement;
    if (clipsChildren) inside.clip = inside.clip.Overlap({round(inside.box.min), round(inside.box.max)});
    ForEachChild([&](RectTransform& child) { child.Place(inside, _box); });
}

}  // namespace Platform::UI
