/*
 * Draws a page's rows and the controls they are made of. Row chooses the form by the node's
 * dynamic type: a plate for categories and buttons, a label with an editor for fields, plain text
 * for the rest. Clicks are returned for the caller to act on, while an edit is written to its
 * variable in the same frame. Plates are measured before they are drawn, because the button needs
 * its size first and the text is painted over it.
 */
#include "devtools/view/widgets.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include <fmt/core.h>
#include <imgui_stdlib.h>

#include "devtools/view/look.h"

namespace PocketTerminal::Widgets {
namespace {

using namespace Look;
using Value = VariableInfo::Value;

// In ems.
constexpr float kIndent = .9f;
constexpr float kIconColumn = 2.1f;
constexpr float kTextIconColumn = 1.5f;
constexpr float kPlatePadding = .6f;

constexpr float kLabelShare = .4f;
// The distance between the bounds up to which a number gets a slider: 0 to 100 does, 0 to 101 is
// typed in.
constexpr int64_t kWidestSliderRange = 100;

// The false keeps what follows a "##" in the measurement, since DrawWrapped draws it too.
float WrappedHeight(const std::string& text, float width) {
    return ImGui::CalcTextSize(text.c_str(), nullptr, false, width).y;
}

// A null font and a size of 0 stand for the current ones, the same that WrappedHeight measures
// with.
void DrawWrapped(const std::string& text, ImVec2 corner, float width, ImU32 colour) {
    ImGui::GetWindowDrawList()->AddText(nullptr, 0, corner, colour, text.c_str(), nullptr, width);
}

// A category or a button. The mark, if any, is a second icon at the far end.
bool PlateRow(const UI::ViewBuilder::Row& row, ImU32 colour, std::string_view mark) {
    const std::string& description = row.node->description;
    const ImVec2 corner = ImGui::GetCursorScreenPos();
    // Deep indentation can use up the room. The minimum keeps the text's width above zero, below
    // which ImGui would not wrap at all, and the button's size too.
    const float width = std::max(ImGui::GetContentRegionAvail().x, Em(8));
    // With a font of 20 pixels and a width of 400, the text gets 400 - 42 - 12 = 346, or 316 when
    // a mark needs a column of its own.
    const float textWidth = width - Em(kIconColumn) - Em(mark.empty() ? kPlatePadding : kIconColumn);
    const float nameHeight = WrappedHeight(row.text, textWidth);
    const float textHeight = nameHeight + (description.empty() ? 0 : WrappedHeight(description, textWidth));
    const float height = textHeight + 2 * Em(kPlatePadding);

    const bool isClicked = Plate("plate", {width, height}, colour);
    const ImVec2 text{corner.x + Em(kIconColumn), corner.y + Em(kPlatePadding)};
    DrawWrapped(row.text, text, textWidth, kText);
    DrawWrapped(description, {text.x, text.y + nameHeight}, textWidth, kQuietText);
    DrawIcon(row.node->icon, {corner.x + Em(kIconColumn / 2), corner.y + height / 2}, kGold);
    DrawIcon(mark, {corner.x + width - Em(kIconColumn / 2), corner.y + height / 2}, kQuietText);
    return isClicked;
}

void TextRow(const UI::ViewBuilder::Row& row) {
    if (!row.node->icon.empty()) {
        const ImVec2 corner = ImGui::GetCursorScreenPos();
        DrawIcon(row.node->icon, {corner.x + Em(.45f), corner.y + Em(.5f)}, kQuietText);
        // Drawing the icon did not move the cursor, so the text has to be shifted past it.
        ImGui::SetCursorPosX(ImGui::GetCursorPosX() + Em(kTextIconColumn));
    }
    // The text goes in as an argument, so a percent sign in it is not read as a format.
    ImGui::TextWrapped("%s", row.text.c_str());
}

void WriteFlushRight(const std::string& hint) {
    ImGui::SetCursorPosX(ImGui::GetContentRegionMax().x - ImGui::CalcTextSize(hint.c_str()).x);
    ImGui::TextDisabled("%s", hint.c_str());
}

// The editors: each gives the new value in a frame in which it is changed.

std::optional<Value> Editor(int number, Range range) {
    // Subtracted in 64 bits, because the unbounded range spans 4294967295, which an int can not
    // hold.
    if (int64_t{range.highest} - range.lowest <= kWidestSliderRange) {
        return ImGui::SliderInt("##value", &number, range.lowest, range.highest) ? number : std::optional<Value>();
    }

    // Read wide, so that one digit too many stops at the bound instead of wrapping round.
    int64_t typed = number;
    const bool isChanged = ImGui::InputScalar("##value", ImGuiDataType_S64, &typed);
    // Comes before the return, so the hint stands under the input in frames without a change too.
    // An unbounded field shows none.
    if (range != Range()) WriteFlushRight(fmt::format("{} to {}", range.lowest, range.highest));
    if (!isChanged) return std::nullopt;
    // For a range of 0 to 500, a typed 7000 gives 500. The bounds are in order here, as std::clamp
    // demands, since their difference was found to be above 100.
    return static_cast<int>(std::clamp<int64_t>(typed, range.lowest, range.highest));
}

// The unused Range gives all editors the same parameters, so that one std::visit can choose among
// them by the value's type.
std::optional<Value> Editor(bool flag, Range) {
    return ImGui::Checkbox("##value", &flag) ? flag : std::optional<Value>();
}

std::optional<Value> Editor(std::string text, Range) {
    return ImGui::InputText("##value", &text) ? text : std::optional<Value>();
}

void FieldRow(const std::string& label, const VariableInfo& variable) {
    // The editor starts after two fifths of the room: from a cursor at 10 with 400 left, at 170.
    // The label wraps before that point.
    const float editorX = ImGui::GetCursorPosX() + std::round(ImGui::GetContentRegionAvail().x * kLabelShare);
    ImGui::AlignTextToFramePadding();
    ImGui::PushTextWrapPos(editorX);
    ImGui::TextUnformatted(label.c_str());
    ImGui::PopTextWrapPos();

    ImGui::SameLine(editorX);
    // The group makes one item of the input and the hint under it, and lines both up at editorX.
    ImGui::BeginGroup();
    // A tiny negative width stretches the editor to the right edge.
    ImGui::SetNextItemWidth(-FLT_MIN);
    const auto edited = std::visit([&](const auto& value) { return Editor(value, variable.range); }, variable.Get());
    ImGui::EndGroup();
    if (edited) variable.Edit(*edited);
}

}  // namespace

bool Plate(const char* id, ImVec2 size, ImU32 colour) {
    // Makes the button the last item, which the rectangle, hover and active queries below refer
    // to.
    const bool isClicked = ImGui::InvisibleButton(id, size);
    const auto fill = [](ImU32 with) {
        ImGui::GetWindowDrawList()->AddRectFilled(ImGui::GetItemRectMin(), ImGui::GetItemRectMax(), with,
                                                  ImGui::GetStyle().FrameRounding);
    };
    fill(colour);
    // A second layer over the plate: dark while it is held down, light while the pointer only
    // rests on it.
    if (ImGui::IsItemHovered()) fill(ImGui::IsItemActive() ? Rgb(0x000000, 0x38) : Rgb(0xffffff, 0x14));
    return isClicked;
}

// The icon's name is also the button's id, so two with the same icon need different id scopes.
bool IconButton(const char* icon, float side) {
    const ImVec2 corner = ImGui::GetCursorScreenPos();
    const bool isClicked = Plate(icon, {side, side}, 0);
    DrawIcon(icon, {corner.x + side / 2, corner.y + side / 2}, kText);
    return isClicked;
}

bool Row(const UI::ViewBuilder::Row& row) {
    // Rows share ids such as "plate" and "##value"; the node's address keeps them apart.
    ImGui::PushID(row.node);
    ImGui::SetCursorPosX(ImGui::GetCursorPosX() + static_cast<float>(row.depth) * Em(kIndent));

    bool isClicked = false;
    if (const auto* category = dynamic_cast<const UI::CategoryNode*>(row.node)) {
        isClicked = PlateRow(row, kRaised, category->isExpanded ? "unfolded" : "folded");
    } else if (dynamic_cast<const UI::GenericNodeView*>(row.node)) {
        // A plain button has no mark, which gives its text the wider column.
        isClicked = PlateRow(row, kFelt, "");
    } else if (const auto* field = dynamic_cast<const UI::FieldNode*>(row.node); field && field->Variable()) {
        FieldRow(row.text, *field->Variable());
    } else {
        // A field whose Variable() gives nothing ends up here as well and is shown as text.
        TextRow(row);
    }
    ImGui::PopID();
    return isClicked;
}

}  // namespace PocketTerminal::Widgets
