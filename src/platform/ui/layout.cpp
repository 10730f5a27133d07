/*
 * Works out what a group of children wants along an axis, and hands each child that takes part its
 * slot. The wishes are built from those of the children, which must have been measured before.
 * Arranging goes through Assign into the child's Occupy, which arranges any group on that child in
 * turn, so one call settles a whole branch. Widths must be settled before heights are asked for,
 * because the grid counts its columns from its width.
 */
#include "platform/ui/layout.h"

#include <span>

namespace Platform::UI {

std::optional<float> ContentSizeFitter::Fit(Axis axis, const Extent& wanted) const {
    const FitMode mode = axis == Horizontal ? horizontalFit : verticalFit;
    // No value leaves the rectangle the length that its anchors gave it.
    if (mode == FitMode::Unconstrained) return std::nullopt;
    return mode == FitMode::MinSize ? wanted.min : wanted.preferred;
}

bool LayoutGroup::TakesPart(const RectTransform& child) {
    const auto* element = child.Owner().Find<LayoutElement>();
    return !element || !element->ignoreLayout;
}

const std::vector<RectTransform*>& LayoutGroup::Members(const RectTransform& rect) {
    _members.clear();
    rect.ForEachChild([&](RectTransform& child) {
        if (TakesPart(child)) _members.push_back(&child);
    });
    return _members;
}

void LayoutGroup::Assign(RectTransform& child, Axis axis, const RectTransform& rect, float offset, float length) const {
    offset += padding.Before(axis);
    // Offsets run downward while y runs upward: under a top edge of 100, offset 10 and length 20
    // give a start of 70.
    child.Occupy(axis, axis == Horizontal ? rect._box.min.x + offset : rect._box.max.y - offset - length, length);
}

float Fraction(Alignment alignment, Axis axis) {
    // Relies on the enumerators' order, three to a row: LowerCenter is 7, so 7 % 3 gives 0.5
    // across and 7 / 3 gives 1 down.
    const int index = static_cast<int>(alignment);
    return (axis == Horizontal ? index % 3 : index / 3) / 2.f;
}

Extent LinearLayoutGroup::Wanted(Axis axis, const RectTransform& rect) {
    const auto& members = Members(rect);
    const auto combine = [&](float& total, float part) {
        // Members add up along the group's direction, and the largest counts across it.
        total = axis == direction ? total + part : std::max(total, part);
    };

    // Starts from zeros, because Extent's default of -1 would spoil the sums. A group without
    // members then wants just its padding.
    Extent total{0, 0, 0};
    for (const RectTransform* member : members) {
        const Extent claim = Claim(*member, axis);
        combine(total.min, claim.min);
        combine(total.preferred, claim.preferred);
        combine(total.flexible, claim.flexible);
    }

    // The test for empty matters, since the unsigned size less 1 would wrap round.
    const float gaps = axis == direction && !members.empty() ? spacing * (members.size() - 1) : 0;
    total.min += gaps + padding.Total(axis);
    total.preferred += gaps + padding.Total(axis);
    return total;
}

void LinearLayoutGroup::Arrange(Axis axis, const RectTransform& rect) {
    const float size = rect.Size()[axis];
    const float lean = Fraction(childAlignment, axis);

    if (axis != direction) {
        const float inner = size - padding.Total(axis);
        for (RectTransform* member : Members(rect)) {
            const Extent claim = Claim(*member, axis);
            // A flexible member fills the group's breadth and another stops at its preferred size,
            // but neither goes below its minimum, even if it then sticks out.
            const float room = std::max(claim.min, claim.flexible > 0 ? inner : std::min(inner, claim.preferred));
            Seat(*member, axis, rect, (inner - room) * lean, room);
        }
        return;
    }

    const Extent total = Wanted(axis, rect);
    const float give = total.preferred - total.min;
    // The same fraction applies to every member: with a minimum of 100, a preferred 200 and a size
    // of 150, each stands halfway between its own two. Where the totals are equal there is nothing
    // to give, and 0 avoids the division.
    const float comfort = give > 0 ? std::clamp((size - total.min) / give, 0.f, 1.f) : 0;
    const float spare = std::max(size - total.preferred, 0.f);

    // Flexible members use up the spare room, which leaves nothing to align.
    float offset = total.flexible > 0 ? 0 : spare * lean;
    for (RectTransform* member : Members(rect)) {
        const Extent claim = Claim(*member, axis);
        float room = std::lerp(claim.min, claim.preferred, comfort);
        // With 60 to spare, members of flexibility 1 and 2 get 20 and 40.
        if (total.flexible > 0) room += spare * claim.flexible / total.flexible;
        Seat(*member, axis, rect, offset, room);
        offset += room + spacing;
    }
}

Extent LinearLayoutGroup::Claim(const RectTransform& child, Axis axis) const {
    // A member whose size is not controlled claims its sizeDelta as both minimum and preferred, so
    // it never gives way.
    Extent claim = childControl[axis] ? child.Wanted(axis) : Extent{child.sizeDelta[axis], child.sizeDelta[axis], 0};
    claim.min *= ScaleOf(child, axis);
    claim.preferred *= ScaleOf(child, axis);
    if (childForceExpand[axis]) claim.flexible = std::max(claim.flexible, 1.f);
    return claim;
}

float LinearLayoutGroup::ScaleOf(const RectTransform& child, Axis axis) const {
    const float scale = child.Owner().localScale[axis];
    // A scale of zero or less counts as 1, so Seat never divides by zero.
    return childScale[axis] && scale > 0 ? scale : 1;
}

void LinearLayoutGroup::Seat(RectTransform& child, Axis axis, const RectTransform& rect, float offset,
                             float room) const {
    const float scale = ScaleOf(child, axis);
    // The room is measured after scaling, so the length before scaling is smaller by that factor.
    const float length = childControl[axis] ? room / scale : child.sizeDelta[axis];
    offset += (room - length * scale) * Fraction(childAlignment, axis);

    // The child is scaled about its pivot afterwards, which must land it in its room.
    const float pivot = axis == Horizontal ? child.pivot.x : 1 - child.pivot.y;
    // A length of 100 at scale 2 with a central pivot is moved on by 50. It covers 50 to 150 and,
    // once doubled about 100, exactly the 0 to 200 of its room.
    Assign(child, axis, rect, offset + pivot * length * (scale - 1), length);
}

Extent StackLayoutGroup::Wanted(Axis axis, const RectTransform& rect) {
    Extent total{0, 0, 0};
    for (const RectTransform* member : Members(rect)) {
        const Extent& wanted = member->Wanted(axis);
        total = {std::max(total.min, wanted.min), std::max(total.preferred, wanted.preferred),
                 std::max(total.flexible, wanted.flexible)};
    }
    total.min += padding.Total(axis);
    total.preferred += padding.Total(axis);
    return total;
}

void StackLayoutGroup::Arrange(Axis axis, const RectTransform& rect) {
    const float inner = std::max(rect.Size()[axis] - padding.Total(axis), 0.f);
    for (RectTransform* member : Members(rect)) Assign(*member, axis, rect, 0, inner);
}

size_t GridLayoutGroup::ColumnCount(const RectTransform& rect, size_t members) const {
    const float inner = rect.Size().x - padding.Total(Horizontal);
    // Each column but the last brings a gap, hence the extra spacing: 320 wide with cells of 100
    // and gaps of 10 gives 330 / 110 = 3. Four members then need 2 rows, which evens out to 2
    // columns instead of 3 and 1.
    const size_t fitting = std::max((inner + spacing) / (_minCellWidth + spacing), 1.f);
    const size_t rows = (members + fitting - 1) / fitting;
    return rows == 0 ? 1 : (members + rows - 1) / rows;
}

template <class Visit>
float GridLayoutGroup::ForEachRow(const RectTransform& rect, Visit visit) {
    const std::span members(Members(rect));
    const size_t columns = ColumnCount(rect, members.size());

    float offset = 0;
    for (size_t first = 0; first < members.size(); first += columns) {
        const auto row = members.subspan(first, std::min(columns, members.size() - first));
        float height = 0;
        for (const RectTransform* member : row) height = std::max(height, member->Wanted(Vertical).preferred);
        visit(row, offset, height);
        offset += height + spacing;
    }
    // Takes off the gap after the last row; without rows the result stays at 0.
    return std::max(offset - spacing, 0.f);
}

Extent GridLayoutGroup::Wanted(Axis axis, const RectTransform& rect) {
    // Asks for one column only and is flexible, so a parent with room to spare can widen it into
    // more.
    if (axis == Horizontal) return {0, _minCellWidth + padding.Total(axis), 1};
    const float height = ForEachRow(rect, [](auto, float, float) {}) + padding.Total(axis);
    return {height, height, 0};
}

void GridLayoutGroup::Arrange(Axis axis, const RectTransform& rect) {
    if (axis == Vertical) {
        ForEachRow(rect, [&](auto row, float offset, float height) {
            for (RectTransform* member : row) Assign(*member, axis, rect, offset, height);
        });
        return;
    }

    const auto& members = Members(rect);
    const size_t columns = ColumnCount(rect, members.size());
    // The pitch is a cell with its gap: 320 wide with gaps of 10 and 2 columns gives 330 / 2 =
    // 165, so cells of 155.
    const float pitch = (rect.Size().x - padding.Total(axis) + spacing) / columns;
    for (size_t i = 0; i < members.size(); ++i) Assign(*members[i], axis, rect, i % columns * pitch, pitch - spacing);
}

}  // namespace Platform::UI
