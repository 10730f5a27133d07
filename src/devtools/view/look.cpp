/*
 * Fills ImGui's global style from the palette and from measures in ems, and draws the icons as
 * strokes on the current window's draw list. Everything is worked out from the current font size,
 * so it needs a running ImGui frame, and ApplyStyle has to run again when the font size changes.
 */
#include "devtools/view/look.h"

#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace PocketTerminal::Look {
namespace {

// Colours not listed here keep what the style already held. The scrollbar's 0 has no alpha, so its
// track is invisible.
constexpr std::pair<ImGuiCol, ImU32> kColours[] = {
    {ImGuiCol_Text, kText},
    {ImGuiCol_TextDisabled, kQuietText},
    {ImGuiCol_TextSelectedBg, kAccent},
    {ImGuiCol_WindowBg, kInk},
    {ImGuiCol_Border, Rgb(0x46595f)},
    {ImGuiCol_FrameBg, kWell},
    {ImGuiCol_FrameBgHovered, Rgb(0x1a2427)},
    {ImGuiCol_FrameBgActive, Rgb(0x1a2427)},
    {ImGuiCol_CheckMark, kGold},
    {ImGuiCol_SliderGrab, kAccent},
    {ImGuiCol_SliderGrabActive, kFelt},
    {ImGuiCol_ScrollbarBg, 0},
    {ImGuiCol_ScrollbarGrab, Rgb(0x46595f)},
    {ImGuiCol_ScrollbarGrabHovered, Rgb(0x5d747b)},
    {ImGuiCol_ScrollbarGrabActive, kGold},
};

// Strokes in a square from -1 to 1, y downwards. One that ends where it began is closed.
using Stroke = std::vector<ImVec2>;

// A point may lie a little outside the square, as the ends of "action" do.
const std::map<std::string_view, std::vector<Stroke>> kIcons{
    {"setting",
     {{{-1, -.5f}, {1, -.5f}}, {{-.4f, -.95f}, {-.4f, -.05f}}, {{-1, .5f}, {1, .5f}}, {{.4f, .05f}, {.4f, .95f}}}},
    {"execute", {{{-.6f, -.85f}, {.85f, 0}, {-.6f, .85f}, {-.6f, -.85f}}}},
    {"action", {{{-1.1f, 0}, {-.6f, 0}, {-.3f, -.8f}, {.3f, .8f}, {.6f, 0}, {1.1f, 0}}}},
    {"command", {{{-.9f, -.65f}, {-.2f, 0}, {-.9f, .65f}}, {{.1f, .7f}, {1, .7f}}}},
    {"back", {{{.4f, -.9f}, {-.5f, 0}, {.4f, .9f}}}},
    {"close", {{{-.8f, -.8f}, {.8f, .8f}}, {{-.8f, .8f}, {.8f, -.8f}}}},
    {"folded", {{{-.3f, -.65f}, {.35f, 0}, {-.3f, .65f}}}},
    {"unfolded", {{{-.65f, -.3f}, {0, .35f}, {.65f, -.3f}}}},
};

}  // namespace

float Em(float count) {
    // Each length is rounded by itself, halves upwards, so sums can differ: at 13 pixels Em(.5f)
    // is 7, and two of them make 14, while Em(1) is 13.
    return std::round(count * ImGui::GetFontSize());
}

void ApplyStyle() {
    ImGuiStyle& style = ImGui::GetStyle();
    for (const auto& [index, colour] : kColours) style.Colors[index] = ImGui::ColorConvertU32ToFloat4(colour);

    style.WindowPadding = {0, 0};
    style.WindowBorderSize = 0;
    style.FramePadding = {Em(.55f), Em(.45f)};
    style.FrameBorderSize = 1;
    style.ItemSpacing = {Em(.5f), Em(.3f)};
    style.FrameRounding = style.GrabRounding = style.ScrollbarRounding = Em(.35f);
    style.ScrollbarSize = Em(.7f);
    style.GrabMinSize = Em(1.5f);
}

void DrawIcon(std::string_view name, ImVec2 centre, ImU32 colour) {
    const auto icon = kIcons.find(name);
    if (icon == kIcons.end()) return;

    ImDrawList& canvas = *ImGui::GetWindowDrawList();
    const float radius = Em(.38f);
    for (const Stroke& stroke : icon->second) {
        const bool isClosed = stroke.front().x == stroke.back().x && stroke.front().y == stroke.back().y;
        // A closed stroke lists its first point again at the end. One of the two is skipped, as
        // ImDrawFlags_Closed draws the last edge itself: "execute" has four points and becomes a
        // triangle of three.
        for (size_t i = isClosed ? 1 : 0; i < stroke.size(); ++i) {
            canvas.PathLineTo({centre.x + stroke[i].x * radius, centre.y + stroke[i].y * radius});
        }
        // PathStroke also empties the path, so the next stroke starts afresh. The line is 2 pixels
        // thick for a font of 22.
        canvas.PathStroke(colour, isClosed ? ImDrawFlags_Closed : ImDrawFlags_None, ImGui::GetFontSize() / 11);
    }
}

}  // namespace PocketTerminal::Look
