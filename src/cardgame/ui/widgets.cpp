/*
 * Builds the pieces of the screens out of objects, layout groups, images and texts, and returns
 * references to the parts that a caller may want to change. The larger pieces are put together
 * from the smaller: Box makes a bare object, Row and Column give it a layout group, Label and
 * Picture add its content, and AddButton paints a face and makes it pressable. Colours are taken
 * from the palette while a piece is being built. The choices under one parent also share an
 * OptionColumns component, through which their rows agree on the widths of their columns during
 * layout.
 */
#include "cardgame/ui/widgets.h"

#include <algorithm>
#include <cmath>

namespace Solitaire::Widgets {
namespace {

using namespace Look;
using Platform::kClear;
using Platform::kWhite;
using Platform::WithAlpha;
using UI::Alignment;
using UI::Padding;

// Paint scales a sprite by kCornerRadius over this, so a sprite drawn with another radius would
// not come out with corners of kCornerRadius.
constexpr float kDrawnCornerRadius = 16;  // of the sprites in ui/
// In the sprite's own units: Raise multiplies it by the scale of the sprite, so that it keeps in
// step with the corners.
constexpr float kShadowReach = 24;
constexpr float kDisabledAlpha = 0.38f;

UI::LinearLayoutGroup& AddGroup(Object& object, UI::Axis direction, const Flow& flow) {
    auto& group = object.Add<UI::LinearLayoutGroup>(direction);
    group.spacing = flow.spacing;
    group.padding = flow.padding;
    group.childAlignment = flow.alignment;
    return group;
}

// A face that shows only under the pointer.
UI::ButtonColors Wash(Color color, float disabledAlpha = 1) {
    // The colour is the same in all three states and only its alpha moves, from 0 over 0.08 to
    // 0.18, so a change of state brings in no other hue.
    return {WithAlpha(color, 0), WithAlpha(color, 0.08f), WithAlpha(color, 0.18f), disabledAlpha};
}

// The face moves 12 and then 26 per cent of the way to the palette's ink, so one colour is enough
// to give all the states.
UI::ButtonColors Filled(Color color) {
    const Color shade = Colors().ink;
    return {color, mix(color, shade, 0.12f), mix(color, shade, 0.26f), kDisabledAlpha};
}

// The face is painted first, since the button takes the image as its target. The object needs its
// name by now, because the emitter is given it here.
UI::Button& AddButton(Object& object, const UI::ButtonColors& colors) {
    auto& button = object.Add<UI::Button>(Paint(object, colors.normal), colors);
    object.Add<ButtonPressedEventEmitter>(object.name);
    return button;
}

// Sets the minimum alone, so that an object with taller content can still grow beyond it.
void AtLeastTouchable(Object& object) {
    Wishes(object).height.min = kTouchSize;
}

// An empty note makes no label at all, so a caption without one stands alone in its column.
Object& CaptionAndNote(Object& row, const std::string& caption, std::string note) {
    Object& texts = Column(row, "Texts");
    Label(texts, "Caption", caption, Body());
    if (!note.empty()) Label(texts, "Note", std::move(note), Note());
    return texts;
}

// The option rows of the choices on one page.
class OptionColumns final : public Component {
public:
    // Handles, because a row may be destroyed while the page lives on. Arrange passes over those
    // that have gone.
    std::vector<Handle<UI::RectTransform>> rows;
};

// A row of options that stand in the same columns as those of the other choices on its page: each column is as wide as
// its options want, and where room is short every column gives way alike, whichever choice it is in.
class OptionRow final : public UI::LinearLayoutGroup {
public:
    explicit OptionRow(OptionColumns& columns) : LinearLayoutGroup(UI::Horizontal), _columns(&columns) {}

    // Only the horizontal pass is special. Each row gathers the widths from all the rows anew and
    // then places just its own options. As all of them gather from the same list, they arrive at
    // the same columns, provided that the rows are equally wide and have the same padding.
    void Arrange(UI::Axis axis, const UI::RectTransform& rect) override {
        if (axis != UI::Horizontal) return LinearLayoutGroup::Arrange(axis, rect);

        // Every row has been measured before any is placed.
        std::vector<UI::Extent> columns;
        for (const Handle<UI::RectTransform>& row : _columns->rows) {
            if (!row) continue;
            size_t i = 0;
            row->ForEachChild([&](const UI::RectTransform& option) {
                // An option that takes no part uses up no column: the next one gets its index.
                if (!TakesPart(option)) return;
                // The list grows on demand, so rows may differ in length. Rows of three and of two
                // options give three columns, the third sized by the longer row alone.
                if (i == columns.size()) columns.push_back({0, 0, 0});
                const UI::Extent& wanted = option.Wanted(UI::Horizontal);
                columns[i].min = std::max(columns[i].min, wanted.min);
                columns[i].preferred = std::max(columns[i].preferred, wanted.preferred);
                ++i;
            });
        }
        // How far the columns can go from their minimum towards their preferred widths. Say two
        // columns want 60 to 240 and 80 to 240, and there is room for 310: least is 140, most is
        // 480, comfort is 170 / 340 = 0.5, and the widths are 150 and 160, which fill the room.
        float least = 0, most = 0;
        for (const UI::Extent& column : columns) {
            least += column.min;
            most += column.preferred;
        }
        const float room = rect.Size().x - padding.Total(UI::Horizontal);
        // The clamp leaves spare room unused once every column has its preferred width, and lets
        // the row overflow before a column goes below its minimum. The comparison avoids a
        // division by zero when least and most are equal.
        const float comfort = most > least ? std::clamp((room - least) / (most - least), 0.f, 1.f) : 0;

        // Columns stand edge to edge. The group's spacing counts neither in the room nor in the
        // offsets, so any gap has to come from the padding of the options.
        float offset = 0;
        size_t i = 0;
        for (UI::RectTransform* option : Members(rect)) {
            // An option beyond the gathered columns falls back on its own wishes.
            const UI::Extent wanted = i < columns.size() ? columns[i] : option->Wanted(UI::Horizontal);
            const float width = std::lerp(wanted.min, wanted.preferred, comfort);
            Assign(*option, UI::Horizontal, rect, offset, width);
            offset += width;
            ++i;
        }
    }

private:
    Handle<OptionColumns> _columns;
};

}  // namespace

UI::LinearLayoutGroup& AsRow(Object& object, const Flow& flow) {
    return AddGroup(object, UI::Horizontal, flow);
}

UI::LinearLayoutGroup& AsColumn(Object& object, const Flow& flow) {
    auto& group = AddGroup(object, UI::Vertical, flow);
    group.childForceExpand.x = true;
    return group;
}

Object& Box(Object& parent, std::string name) {
    return UI::RectTransform::Create(std::move(name), parent).Owner();
}

Object& Row(Object& parent, std::string name, const Flow& flow) {
    return AsRow(Box(parent, std::move(name)), flow).Owner();
}

Object& Column(Object& parent, std::string name, const Flow& flow) {
    return AsColumn(Box(parent, std::move(name)), flow).Owner();
}

// Unlike Row and Column, this adds no child: it turns the given object into the grid and returns
// that same object.
Object& Grid(Object& object, float minCellWidth, const Flow& flow) {
    auto& grid = object.Add<UI::GridLayoutGroup>(minCellWidth);
    grid.spacing = flow.spacing;
    grid.padding = flow.padding;
    return object;
}

UI::ScrollView& Scroller(Object& parent, std::string name) {
    return UI::ScrollView::AddTo(UI::RectTransform::Create(std::move(name), parent), Sprite::Load("ui/pill"),
                                 WithAlpha(Colors().ink, 0.3f));
}

UI::RectTransform& RectOf(const Object& object) {
    return UI::RectTransform::Of(object);
}

// The element is added once and found again afterwards, so separate calls can each set one wish
// without losing the others, as Choice does with the height and then the width.
UI::LayoutElement& Wishes(Object& object) {
    auto* element = object.Find<UI::LayoutElement>();
    return element ? *element : object.Add<UI::LayoutElement>();
}

Object& Overlay(Object& parent, std::string name) {
    Object& overlay = Box(parent, std::move(name));
    Wishes(overlay).ignoreLayout = true;
    return overlay;
}

UI::Text& Label(Object& parent, std::string name, std::string text, const UI::TextStyle& style) {
    const UI::InlineSprites sprites{{"custom", Sprite::Load("icons/custom")}, {"random", Sprite::Load("icons/random")}};
    return Box(parent, std::move(name)).Add<UI::Text>(std::move(text), style, sprites);
}

// The name may be empty for a picture whose sprite comes later. The flag is there because an image
// without a sprite is otherwise a plain filled rectangle, which is what Rule relies on.
UI::Image& Picture(Object& parent, const std::string& sprite, glm::vec2 size, Color tint) {
    Object& object = Box(parent, "Picture");
    RectOf(object).Pin({0.5f, 0.5f}, size);
    auto& image = object.Add<UI::Image>(sprite.empty() ? Sprite() : Sprite::Load(sprite), tint);
    image.isEmptyWithoutSprite = true;
    return image;
}

UI::Image& Rule(Object& parent) {
    Object& rule = Box(parent, "Rule");
    RectOf(rule).sizeDelta.y = 1;
    return rule.Add<UI::Image>(Sprite(), WithAlpha(Colors().ink, 0.12f));
}

UI::Image& Paint(Object& object, Color color, const std::string& sprite) {
    auto& image = object.Add<UI::Image>(Sprite::Load(sprite), color);
    image.spriteScale = kCornerRadius / kDrawnCornerRadius;
    return image;
}

// Both parts are overlays, so a layout group on the object gives them no place among its content.
// The shadow is added first to lie under the paper, and the paper is what the caller gets back.
UI::Image& Raise(Object& object, Color color, const std::string& sprite) {
    auto& shadow = Paint(Overlay(object, "Shadow"), Color(0, 0, 0, 0.9f), "ui/shadow");
    // Negative padding makes the shadow stick out on every side. At a sprite scale of 0.5 it would
    // reach 12 beyond the object.
    shadow.Rect().Stretch(Padding::All(-kShadowReach * shadow.spriteScale)).anchoredPosition.y -= 2;

    auto& paper = Paint(Overlay(object, "Paper"), color, sprite);
    // The paper takes the pointer, so that a press on a bare part of the panel does not go through
    // to what lies behind.
    paper.raycastTarget = true;
    return paper;
}

CaptionedButton TextButton(Object& parent, std::string name, std::string caption, Emphasis emphasis,
                           const std::string& icon, IconSide side) {
    const Palette& colors = Colors();
    // Main is white on the accent colour and Plain is ink on the wash colour. Quiet has no face of
    // its own at rest, so its accent-coloured caption has to mark it as a button.
    const Color ink = emphasis == Emphasis::Main ? kWhite : emphasis == Emphasis::Plain ? colors.ink : colors.accent;
    const UI::ButtonColors face = emphasis == Emphasis::Quiet
                                      ? Wash(colors.accent, kDisabledAlpha)
                                      : Filled(emphasis == Emphasis::Main ? colors.accent : colors.wash);

    Object& object = Row(parent, std::move(name), {kGap, Padding::Sides(kMargin, 0), Alignment::MiddleCenter});
    AtLeastTouchable(object);
    // A row places its children in the order in which they were added, so the icon's side depends
    // on whether this runs before or after the label is made.
    const auto addIcon = [&] { Picture(object, "icons/" + icon, glm::vec2(kIconSize), ink); };
    if (!icon.empty() && side == IconSide::Before) addIcon();
    UI::Text& label = Label(object, "Caption", std::move(caption), Caption(ink));
    if (!icon.empty() && side == IconSide::After) addIcon();
    return {AddButton(object, face), label};
}

// There is no layout group here: the icon is pinned to the middle of a box of kTouchSize, and the
// whole box takes the press.
UI::Button& IconButton(Object& parent, std::string name, const std::string& icon) {
    Object& object = Box(parent, std::move(name));
    RectOf(object).Pin({0.5f, 0.5f}, glm::vec2(kTouchSize));
    Picture(object, "icons/" + icon, glm::vec2(kIconSize), Colors().ink);
    return AddButton(object, Wash(Colors().ink, kDisabledAlpha));
}

CaptionedButton BarButton(Object& parent, std::string name, std::string caption, const std::string& icon) {
    constexpr float kWidth = 84;
    constexpr float kLeastWidth = 44;  // to touch
    constexpr float kCaptionSize = 13;

    // As narrow as its caption and a margin to either side allow, so that captions keep clear of one another and of
    // the window's edges, but never too narrow to touch: six fit in a window 360 wide.
    Object& object = Column(parent, std::move(name),
                            {.spacing = 1, .padding = Padding::Sides(kHair, 0), .alignment = Alignment::MiddleCenter});
    // A minimum of -1 states no wish, which leaves the least width to the content. The 0 keeps the
    // button from growing past kWidth to fill spare room.
    Wishes(object).width = {-1, kWidth, 0};
    Wishes(object).height.flexible = 1;
    // The icon holds the button open. Its minimum and the padding of kHair on either side add up
    // to kLeastWidth, even under a very short caption.
    Wishes(Picture(object, "icons/" + icon, glm::vec2(kIconSize + 2), Colors().onBar).Owner()).width.min =
        kLeastWidth - 2 * kHair;

    UI::TextStyle style = Caption(Colors().onBar);
    style.size = kCaptionSize;
    UI::Text& label = Label(object, "Caption", std::move(caption), style);
    return {AddButton(object, {kClear, WithAlpha(kWhite, 0.12f), WithAlpha(kWhite, 0.24f), kDisabledAlpha}), label};
}

UI::Button& AsButton(Object& object) {
    return AddButton(object, Wash(Colors().ink));
}

ToggleButton& Switch(Object& parent, const std::string& caption, std::string note) {
    Object& row = Row(parent, caption, {kGap, Padding::Sides(kGap, kGap)});
    AtLeastTouchable(row);
    CaptionAndNote(row, caption, std::move(note));

    UI::TextStyle stateStyle = Note();
    stateStyle.wraps = false;
    stateStyle.alignment = Alignment::MiddleRight;
    UI::Text& state = Label(row, "State", "", stateStyle);
    // Minimum and preferred widths are equal, so that the row does not shift when the word changes
    // between On and Off.
    Wishes(state.Owner()).width = {kWideMargin, kWideMargin};

    // A knob 32 wide in the middle of a track 52 wide has 10 to spare on either side, which is the
    // distance given to the animator below.
    UI::Image& track = Picture(row, "ui/switch_track", {52, 32});
    UI::Image& knob = Picture(track.Owner(), "ui/switch_knob", {32, 32});
    const Color off = mix(Colors().quietInk, Colors().panel, 0.4f);
    auto& animator =
        row.Add<UI::SwitchAnimator>(track, knob.Rect(), UI::SwitchAnimator::Look{10, off, Colors().accent});
    // The clear face covers the whole row, so a press on the caption works as well as one on the
    // track.
    return row.Add<ToggleButton>(Paint(row, kClear), Wash(Colors().ink), animator, &state, "On", "Off");
}

RadioButtons& Choice(Object& parent, const std::string& caption, const std::vector<std::string>& options) {
    // Three of them fill a sheet at its widest, and the options of every choice on a page stand in the same columns.
    // Where room is short they give way towards their captions' widths, each column as far as its widest caption.
    constexpr float kColumnWidth = 240;

    Object& block = Column(parent, caption, {.padding = {.top = kGap}});
    CaptionAndNote(Row(block, "Heading", {.padding = Padding::Sides(kGap, 0)}), caption, "");
    // The first choice under a parent adds the shared component and later ones find it. Choices
    // therefore line up only if they are given the same parent.
    auto* columns = parent.Find<OptionColumns>();
    if (!columns) columns = &parent.Add<OptionColumns>();
    Object& row = Box(block, "Options");
    row.Add<OptionRow>(*columns).childAlignment = Alignment::MiddleLeft;
    // Without this entry the row's options would not count towards the widths of the columns.
    columns->rows.emplace_back(&RectOf(row));

    std::vector<RadioButtons::RadioButton> radios;
    for (const std::string& option : options) {
        Object& object = Row(row, option, {kGap, Padding::Sides(kGap, 0)});
        AtLeastTouchable(object);
        // OptionRow reads these wishes: kColumnWidth is preferred, while the minimum is left to
        // the content.
        Wishes(object).width = {-1, kColumnWidth, 0};
        UI::Image& dot = Picture(object, "ui/radio_off", glm::vec2(kIconSize - 2));

        UI::TextStyle style = Body();
        style.size = 15;
        // On one line, a caption needs its full length, and that keeps its column from being
        // squeezed any narrower.
        style.wraps = false;
        Label(object, "Caption", option, style);
        // The radios are in the order of the options, so an index means the same in both.
        radios.push_back({&object.Add<UI::Button>(Paint(object, kClear), Wash(Colors().ink)), &dot});
    }
    return block.Add<RadioButtons>(std::move(radios), Sprite::Load("ui/radio_on"), Sprite::Load("ui/radio_off"),
                                   Colors().accent, Colors().quietInk);
}

UI::Slider& PercentSlider(Object& parent, const std::string& caption) {
    constexpr float kKnobSize = 36;
    constexpr float kTrackHeight = 8;

    Object& block = Column(parent, caption, {.padding = {kGap, kGap, kGap, 0}});
    Object& heading = Row(block, "Heading");
    CaptionAndNote(heading, caption, "");
    UI::Text& percent = Label(heading, "Value", "", Caption(Colors().accent));

    Object& area = Box(block, "Slider");
    AtLeastTouchable(area);
    // Invisible, but it gives the pointer the full touchable height to hit, where the track is
    // only 8 high.
    area.Add<UI::Image>(Sprite(), kClear).raycastTarget = true;

    const Color groove = mix(Colors().quietInk, Colors().panel, 0.65f);
    // Once the anchors below are at both sides, this width is a difference from the area's: the
    // track is shorter by kKnobSize less kGap, which leaves room for the knob at the ends.
    UI::RectTransform& track = Picture(area, "ui/slider_track", {-kKnobSize + kGap, kTrackHeight}, groove).Rect();
    track.anchorMin.x = 0;
    track.anchorMax.x = 1;
    UI::RectTransform& fill = Picture(track.Owner(), "ui/slider_track", {}, Colors().accent).Rect().Stretch();
    UI::RectTransform& knob = Picture(track.Owner(), "ui/slider_knob", glm::vec2(kKnobSize), Colors().accent).Rect();

    auto& slider = area.Add<UI::Slider>(track, fill, knob);
    // With the factor of 100 and no decimals, a value of 0.25 reads 25%.
    block.Add<SliderTextBinder>(percent, slider, "{0:.0f}%", 100);
    return slider;
}

}  // namespace Solitaire::Widgets
