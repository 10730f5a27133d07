// The rectangle of an interface object, in canvas units with y upward. It hangs from two anchors, which are fractions
// of its parent's rectangle, unless a layout group on the parent gives it a slot. Either way anchoredPosition then
// shifts it, so anything can be slid about without a fight with the layout.
#pragma once

#include <array>
#include <limits>

#include "platform/scene/object.h"
#include "platform/scene/picture.h"

namespace Platform::UI {

enum Axis { Horizontal = 0, Vertical = 1 };

// What something would like along one axis. Negative values are no wish at all.
struct Extent {
    float min = -1;
    float preferred = -1;
    float flexible = -1;  // its share of the room that is left over
};

struct Padding {
    static Padding All(float inset) { return {inset, inset, inset, inset}; }
    static Padding Sides(float horizontal, float vertical) { return {horizontal, horizontal, vertical, vertical}; }

    // Reading order: from the left, and from the top.
    float Before(Axis axis) const { return axis == Horizontal ? left : top; }
    float Total(Axis axis) const { return axis == Horizontal ? left + right : top + bottom; }

    float left = 0, right = 0, top = 0, bottom = 0;
};

// Where a rectangle came to lie on the screen, in pixels, with all that its ancestors do to it.
struct Placement {
    Box box;
    Box clip = Quad::kUnclipped;
    glm::vec2 zoom{1};        // the objects' scales
    float pixelsPerUnit = 1;  // the canvas's scale
    float alpha = 1;
    float depth = 0;
};

class RectTransform final : public Component {
public:
    // An object with a rectangle that fills its parent's.
    static RectTransform& Create(std::string name, Object& parent);

    // Throws for an object that has none.
    static RectTransform& Of(const Object& object);

    // Fills the parent, less the margins.
    RectTransform& Stretch(Padding margins = {});

    // A fixed size, with its own point `at` on the same point of the parent.
    RectTransform& Pin(glm::vec2 at, glm::vec2 size, glm::vec2 offset = {0, 0});

    // The parent's full width, along its bottom (0) or top (1) edge.
    RectTransform& Dock(float edge, float height);

    // Lays out at once to find the answer, which holds for an inactive object too.
    glm::vec2 MeasureSize();

    // As of the last layout.
    glm::vec2 Size() const { return _box.Size(); }
    const Extent& Wanted(Axis axis) const { return _wanted[axis]; }
    const Placement& OnScreen() const { return _placement; }

    // The active children that have a rectangle, in order.
    template <class Visit>
    void ForEachChild(Visit visit) const {
        for (const auto& child : Owner().Children()) {
            if (auto* rect = child->IsActive() ? child->Find<RectTransform>() : nullptr) visit(*rect);
        }
    }

    glm::vec2 anchorMin{0};
    glm::vec2 anchorMax{1};
    glm::vec2 anchoredPosition{0};
    glm::vec2 sizeDelta{0};  // added to the distance between the anchors
    glm::vec2 pivot{0.5f};   // the point that is positioned, and scaled about
    glm::vec2 maxSize{std::numeric_limits<float>::max()};
    bool clipsChildren = false;

private:
    friend class Canvas;
    friend class LayoutGroup;

    // Widths come first, all of them, because the height of a text depends on its width.
    void LayOut(const Box& parent, float pixelsPerUnit);
    void Measure(Axis axis, float pixelsPerUnit);
    void Hang(Axis axis, const Box& parent);
    void Occupy(Axis axis, float start, float length);
    void Place(const Placement& parent, const Box& parentBox);

    Box _box;
    std::array<Extent, 2> _wanted;
    Placement _placement;
};

}  // namespace Platform::UI
