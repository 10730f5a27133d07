// Sizes from the inside out, places from the outside in. The canvas does both afresh for every frame, so nothing here
// has to be told that something has changed.
#pragma once

#include <optional>
#include <vector>

#include "platform/ui/rect_transform.h"

namespace Platform::UI {

// What a rectangle holds and takes its wishes from: a text, a group of children. Without any, it wants its sizeDelta.
class LayoutContent {
public:
    virtual ~LayoutContent() = default;

    // The rectangle's width is settled by the time its height is asked for.
    virtual Extent Wanted(Axis axis, const RectTransform& rect) = 0;
};

// Wishes stated outright. With a priority above 0 they override those of the content.
class LayoutElement final : public Component {
public:
    Extent Wanted(Axis axis) const { return axis == Horizontal ? width : height; }

    bool ignoreLayout = false;  // hangs from its anchors even in a group
    Extent width;
    Extent height;
    int layoutPriority = 1;
};

enum class FitMode { Unconstrained, MinSize, PreferredSize };

// Gives an anchored rectangle the size that it wants. One that is stretched between its anchors stays within them.
class ContentSizeFitter final : public Component {
public:
    ContentSizeFitter(FitMode horizontal, FitMode vertical) : horizontalFit(horizontal), verticalFit(vertical) {}

    std::optional<float> Fit(Axis axis, const Extent& wanted) const;

    FitMode horizontalFit;
    FitMode verticalFit;
};

// Gives each active child a slot.
class LayoutGroup : public Component, public LayoutContent {
public:
    static bool TakesPart(const RectTransform& child);

    virtual void Arrange(Axis axis, const RectTransform& rect) = 0;

    Padding padding;
    float spacing = 0;

protected:
    // Valid until the next call.
    const std::vector<RectTransform*>& Members(const RectTransform& rect);

    // The offset counts from inside the padding, in reading order.
    void Assign(RectTransform& child, Axis axis, const RectTransform& rect, float offset, float length) const;

private:
    std::vector<RectTransform*> _members;
};

// clang-format off
enum class Alignment {
    UpperLeft,  UpperCenter,  UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft,  LowerCenter,  LowerRight,
};
// clang-format on

// 0 at the left or top, 1 at the right or bottom.
float Fraction(Alignment alignment, Axis axis);

// A row or a column. When room is short its members give way from their preferred sizes towards their least; when
// there is some to spare the flexible ones share it.
class LinearLayoutGroup : public LayoutGroup {
public:
    explicit LinearLayoutGroup(Axis direction) : direction(direction) {}

    Extent Wanted(Axis axis, const RectTransform& rect) override;
    void Arrange(Axis axis, const RectTransform& rect) override;

    Axis direction;
    Alignment childAlignment = Alignment::UpperLeft;
    glm::bvec2 childForceExpand{false};  // every member counts as flexible
    glm::bvec2 childControl{true};       // otherwise a member keeps its sizeDelta
    glm::bvec2 childScale{false};        // a scaled member takes up its scaled size

private:
    Extent Claim(const RectTransform& child, Axis axis) const;
    float ScaleOf(const RectTransform& child, Axis axis) const;
    void Seat(RectTransform& child, Axis axis, const RectTransform& rect, float offset, float room) const;
};

// Its members lie on one another, each as large as the group, which wants what the largest of them wants: a frame
// that keeps one size whichever of them shows.
class StackLayoutGroup final : public LayoutGroup {
public:
    Extent Wanted(Axis axis, const RectTransform& rect) override;
    void Arrange(Axis axis, const RectTransform& rect) override;
};

// As many equal columns as fit, evened out so that the last row is not left nearly empty. Each row is as high as its
// tallest member.
class GridLayoutGroup final : public LayoutGroup {
public:
    explicit GridLayoutGroup(float minCellWidth) : _minCellWidth(minCellWidth) {}

    Extent Wanted(Axis axis, const RectTransform& rect) override;
    void Arrange(Axis axis, const RectTransform& rect) override;

private:
    size_t ColumnCount(const RectTransform& rect, size_t members) const;

    // Calls visit(row, offset, height) and returns the height of them all.
    template <class Visit>
    float ForEachRow(const RectTransform& rect, Visit visit);

    float _minCellWidth;
};

}  // namespace Platform::UI
