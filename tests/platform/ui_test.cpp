/*
 * Checks text setting, layout, pointer input and particles against exact expected results. Markup
 * goes through Typeset alone and is turned into a string by Describe, while the canvas tests build
 * a tree of rectangles under one shared canvas and read it back through Where, which lays
 * everything out first. Clicks show up in trace, to which the buttons made by AddButton add their
 * names. Sizes are given to the tree in units but read back in screen pixels from the lower left,
 * so at the usual scale a number doubles on the way.
 */
#include <fmt/core.h>

#include "platform/core/clock.h"
#include "platform/scene/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/particle_system.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "support/harness.h"

namespace Platform::UI {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Every letter is five pixels wide.
using RichTextTest = Testing::FrameSandbox;

// Lines apart by "|", runs as x:text, bold ones starred and coloured ones with their red.
std::string Describe(const std::vector<TextLine>& lines) {
    // An empty line leaves nothing between its bars, as in "0:one;||0:two;". The semicolon that
    // closes a run makes its trailing spaces visible.
    std::string text;
    for (const TextLine& line : lines) {
        // The first line is told by its address, so a later line with equal contents still gets
        // its bar.
        if (&line != &lines.front()) text += "|";
        for (const TextRun& run : line.runs) {
            text += fmt::format("{}:{}{}{};", run.x, run.font.weight == FontWeight::Bold ? "*" : "",
                                run.color ? fmt::format("({})", run.color->r) : "", run.text + run.sprite.Name());
        }
    }
    return text;
}

// Ten letters of five pixels fill the width of 50 exactly: "three four" fits, while "one two
// three" would need 65 and breaks before its third word.
TEST_F(RichTextTest, SetsLinesAndObeysTags) {
    // Tags do not part a word: "ghijk" wraps whole though its middle is bold. A surplus closing
    // tag is dropped, while an unknown tag or a bare "<" stays as text. The 50% position means x =
    // 25 and is ignored once the line has passed it, as "Too long" has with its 40 pixels. Seven
    // "é" break after five, so each takes ten pixels and none is split.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"one two three four", "0:one two;|0:three four;"},
        {"one\n\ntwo", "0:one;||0:two;"},
        {"one <nobr>two three</nobr>", "0:one;|0:two three;"},
        {"unbreakablylong", "0:unbreakabl;|0:ylong;"},
        {"ééééééé", "0:ééééé;|0:éé;"},
        {"a <b>b</b>c <b>open", "0:a ;10:*b;15:c ;25:*open;"},
        {"abcdef g<b>hij</b>k", "0:abcdef;|0:g;5:*hij;20:k;"},
        {"<color=red>a<color=#000>b</color>c</color></color>d", "0:(1)a;5:(0)b;10:(1)c;15:d;"},
        {"Won <pos=50%>12", "0:Won ;25:12;"},
        {"Too long<pos=50%>1", "0:Too long1;"},
        {"<sprite name=\"die\"> #1", "0:icons/random;12: #1;"},
        {"1<2 <i>a >", "0:1<2 <i>a >;"},
    };
    for (const auto& [markup, expected] : cases) {
        EXPECT_EQ(Describe(Typeset(markup, {.pixelSize = 10}, 50, {{"die", Sprite::Load("icons/random")}})), expected)
            << markup;
    }

    // A text from a server cannot name a file.
    EXPECT_EQ(Describe(Typeset("<sprite name=\"../x\">", {.pixelSize = 10}, {})), "0:<sprite name=\"../x\">;");
}

// A canvas of 270 by 480 units, at two pixels to the unit.
class CanvasTest : public Testing::Harness {
public:
    // The extents matter to a layout group in the parent. Under a plain parent the caller places
    // the rectangle by chaining Stretch or Pin onto the returned reference.
    RectTransform& Add(Object& parent, std::string name, Extent width = {}, Extent height = {}) {
        RectTransform& rect = RectTransform::Create(std::move(name), parent);
        auto& element = rect.Owner().Add<LayoutElement>();
        element.width = width;
        element.height = height;
        return rect;
    }

    Button& AddButton(RectTransform& rect) {
        // The colours differ in their red, so a test can read the button's state from its image:
        // 0.1 at rest, 0.2 under the pointer, 0.3 while pressed.
        auto& button =
            rect.Owner().Add<Button>(rect.Owner().Add<Image>(), ButtonColors{Color(0.1f), Color(0.2f), Color(0.3f)});
        // The name is copied into the handler, so a click reports what the object was called when
        // the button was made.
        button.onClick.Add([this, name = rect.Owner().name] { trace.push_back(name); });
        return button;
    }

    // Left, bottom, width and height on the screen.
    std::array<float, 4> Where(const RectTransform& rect) {
        // Changes to anchors, sizes and scales need a layout pass before the boxes follow, so this
        // has to come before the reading.
        Canvas::LayOutAll();
        const Box& box = rect.OnScreen().box;
        // Rounded, so that floating-point error can not upset the exact comparison with whole
        // pixels.
        const glm::vec4 where = round(glm::vec4(box.min, box.Size()));
        return {where[0], where[1], where[2], where[3]};
    }

    // The scale is the smaller of 540 / 270 = 2 and 960 / 400 = 2.4, which makes the canvas 480
    // units high instead of the 400 asked for.
    Object& canvas = Canvas::Create("Canvas", {270, 400}).Owner();
};

TEST_F(CanvasTest, RectanglesHangFromTheirAnchorsAndScaleAboutTheirPivots) {
    // The insets are left, right, top and bottom: the panel starts at 20 and 80 and measures 540 -
    // 20 - 40 = 480 by 960 - 60 - 80 = 820 pixels.
    RectTransform& panel = Add(canvas, "Panel").Stretch({10, 20, 30, 40});
    // Hung by its own upper right corner from the panel's, at (500, 900), and moved 10 pixels
    // left: 490 - 80 = 410 and 900 - 40 = 860.
    RectTransform& corner = Add(panel.Owner(), "Corner").Pin({1, 1}, {40, 20}, {-5, 0});
    EXPECT_THAT(Where(panel), ElementsAre(20, 80, 480, 820));
    EXPECT_THAT(Where(corner), ElementsAre(410, 860, 80, 40));

    // The limit narrows the panel from 240 units to 100 about its centre at (260, 490), and half
    // the scale makes a unit one pixel: 100 by 410, starting at 210 and 285. The corner shrinks
    // with its parent, offset included, so its right edge lies at 310 - 5 = 305.
    panel.maxSize.x = 100;
    panel.Owner().localScale = glm::vec3(0.5f);
    EXPECT_THAT(Where(panel), ElementsAre(210, 285, 100, 410));
    EXPECT_THAT(Where(corner), ElementsAre(265, 675, 40, 20));
}

TEST_F(CanvasTest, ARowSharesOutSpareRoomAndGivesWayWhenShort) {
    RectTransform& row = Add(canvas, "Row").Pin({0, 0}, {200, 50});
    auto& group = row.Owner().Add<LinearLayoutGroup>(Horizontal);
    group.spacing = 10;
    group.padding = Padding::All(5);
    group.childAlignment = Alignment::LowerLeft;
    RectTransform& fixed = Add(row.Owner(), "Fixed", {40, 40}, {10, 10});
    // An inactive child takes up neither a slot nor a gap.
    Add(row.Owner(), "Hidden", {99, 99}).Owner().SetActive(false);
    RectTransform& elastic = Add(row.Owner(), "Elastic", {20, 100, 1}, {.flexible = 1});

    // Of the 190 units inside the padding the fixed child takes 40 and the gap 10. The elastic one
    // gets the remaining 140, beyond its preferred 100, and starts at 5 + 40 + 10 = 55.
    EXPECT_THAT(Where(fixed), ElementsAre(10, 10, 80, 20));
    EXPECT_THAT(Where(elastic), ElementsAre(110, 10, 280, 80));
    // Now 90 - 40 - 10 = 40 units are left for the elastic child, between its minimum of 20 and
    // its preferred 100, so it alone gives way.
    row.sizeDelta.x = 100;
    EXPECT_THAT(Where(elastic), ElementsAre(110, 10, 80, 80));

    // A slide adds to the slot.
    elastic.anchoredPosition.x = 7;
    EXPECT_THAT(Where(elastic), ElementsAre(124, 10, 80, 80));
}

TEST_F(CanvasTest, AFittedPanelGrowsWithItsWrappedTextEvenWhileInactive) {
    RectTransform& panel = Add(canvas, "Panel").Pin({0, 0}, {100, 0});
    panel.Owner().Add<LinearLayoutGroup>(Vertical);
    panel.Owner().Add<ContentSizeFitter>(FitMode::Unconstrained, FitMode::PreferredSize);
    auto& label = Add(panel.Owner(), "Label").Owner().Add<Text>("Short", TextStyle{});
    panel.Owner().SetActive(false);

    // No frame runs between the change of text and the second reading, so MeasureSize has to work
    // out the height by itself. At 100 units wide the longer text takes three lines.
    const float line = panel.MeasureSize().y;
    EXPECT_GT(line, 16);
    label.SetText("Something altogether lengthier");
    EXPECT_FLOAT_EQ(panel.MeasureSize().y, 3 * line);
}

TEST_F(CanvasTest, AStackIsAsLargeAsItsLargestMemberAndLaysThemOnOneAnother) {
    RectTransform& stack = Add(canvas, "Stack").Pin({0, 0}, {0, 0});
    stack.Owner().Add<StackLayoutGroup>().padding = Padding::All(5);
    stack.Owner().Add<ContentSizeFitter>(FitMode::PreferredSize, FitMode::PreferredSize);
    RectTransform& wide = Add(stack.Owner(), "Wide", {10, 60}, {10, 20});
    RectTransform& tall = Add(stack.Owner(), "Tall", {10, 30}, {10, 40});
    Add(stack.Owner(), "Hidden", {99, 99}, {99, 99}).Owner().SetActive(false);

    // The largest width, 60, and the largest height, 40, come from different children; with 5 of
    // padding on each side that makes 70 by 50 units. Both children then fill the inner 60 by 40,
    // whatever they asked for.
    EXPECT_THAT(Where(stack), ElementsAre(0, 0, 140, 100));
    EXPECT_THAT(Where(wide), ElementsAre(10, 10, 120, 80));
    EXPECT_THAT(Where(tall), ElementsAre(10, 10, 120, 80));
}

TEST_F(CanvasTest, AWindowWithFewerPixelsThanUnitsShrinksNoTextBelowThirteenPixels) {
    // Makes a new text at the scale in force and turns its height from units into pixels, so
    // results at different scales can be compared.
    const auto lineOf = [&](float size) {
        RectTransform& rect = Add(canvas, fmt::format("{} units", size)).Pin({0, 0}, {200, 0});
        rect.Owner().Add<Text>("Settings", TextStyle{.size = size});
        rect.Owner().Add<ContentSizeFitter>(FitMode::Unconstrained, FitMode::PreferredSize);
        return std::lround(rect.MeasureSize().y * rect.OnScreen().pixelsPerUnit);
    };
    EXPECT_EQ(lineOf(13), 35) << "26-pixel letters at two pixels to the unit";

    // At 370 / 400 = 0.925, size 13 would come to 12 pixels and is raised to 13, and size 16 comes
    // to 14.8 and is set at 15. Size 10 would come to 9 but stays at 10, since the floor does not
    // lift a text above the size asked for.
    Resize(250, 370);  // 0.92 pixels to the unit
    EXPECT_EQ(lineOf(13), 18) << "13-pixel letters, not 12";
    EXPECT_EQ(lineOf(16), 20) << "15-pixel letters";
    EXPECT_EQ(lineOf(10), 14) << "a text asked for at 10 units keeps its own 10 pixels";
}

TEST_F(CanvasTest, AClickNeedsPressAndReleaseOnTheSameLiveButton) {
    // The button covers the pixels from 0 to 100 both ways, so (20, 20) is on it and (200, 20)
    // beside it.
    Button& button = AddButton(Add(canvas, "Button").Pin({0, 0}, {50, 50}));
    const auto shade = [&] { return button.Owner().Find<Image>()->color.r; };
    RunFrames();

    MoveTo({20, 20});
    EXPECT_EQ(shade(), 0.2f);
    Press({20, 20});
    EXPECT_EQ(shade(), 0.3f);
    MoveTo({200, 20});
    EXPECT_EQ(shade(), 0.1f);
    // Pressed inside and released outside is no click, and neither is the drag that follows, which
    // does the reverse.
    Release();
    Drag({200, 20}, {20, 20});

    button.interactable = false;
    Tap("Button");
    button.interactable = true;

    // Even a fully clear image catches touches as a raycast target, so this canvas, one higher in
    // order, keeps the tap from the button.
    Object& above = Canvas::Create("Above", {270, 400}, 1).Owner();
    above.Add<Image>(Sprite(), kClear).raycastTarget = true;
    Tap(glm::vec2(20, 20));
    EXPECT_THAT(trace, IsEmpty());

    above.SetActive(false);
    // The button destroys itself from within its own click. A single entry in trace shows that
    // this click went through and that the next tap at the same place found no button.
    button.onClick.Add([&] { button.Owner().Destroy(); });
    Tap("Button");
    Tap(glm::vec2(20, 20));
    EXPECT_THAT(trace, ElementsAre("Button"));
}

TEST_F(CanvasTest, AListScrollsByItsButtonsAndByTheWheelAndClipsItsTouches) {
    // The view covers the top 200 pixels, from 760 to 960, over six rows of 50 units. Pixel (50,
    // 700) would fall on the third row but lies below the view, so it does not count as interface.
    ScrollView& list = ScrollView::AddTo(Add(canvas, "List").Pin({0, 1}, {100, 100}), {}, kWhite);
    list.Content().Owner().Add<LinearLayoutGroup>(Vertical).childForceExpand.x = true;
    for (int i = 0; i < 6; ++i) AddButton(Add(list.Content().Owner(), std::to_string(i), {}, {50, 50}));
    RunFrames();
    EXPECT_FALSE(IsPointerOverUI({50, 700}));

    // An upward move of 130 pixels scrolls 50 units and not 65, because scrolling counts from 830,
    // after the first 30 pixels. The row that was pressed is still under the finger at the
    // release, yet a drag is no click.
    Press({50, 800});
    for (const float y : {830, 930}) MoveTo({50, y});
    RunFrames(30);
    Release();
    RunFrames(30);
    EXPECT_NEAR(list.Offset(), 50, 0.1);
    EXPECT_THAT(trace, IsEmpty());

    // At 64 units a notch this would go 576 farther, but the list ends at 300 - 100 = 200. Pixel
    // 800 is 80 units below the top of the view, so the tap falls at 280, on the last row.
    TurnWheel(-9);
    RunSeconds(1);
    EXPECT_EQ(list.Offset(), 200);
    Tap(glm::vec2(50, 800));
    EXPECT_THAT(trace, ElementsAre("5"));

    // A notch that wakes a window which has rested for seconds glides as at sixty frames a second, where its first
    // frame takes it a tenth of the way, and carries the list no farther than any other.
    TurnWheel(2);
    // Two notches back take the list from 200 to about 72, which leaves room for the notch
    // measured below.
    RunSeconds(1);
    const float before = list.Offset();
    Clock::Advance(5);
    Clock::CountRest(5);
    TurnWheel(-1);
    EXPECT_LT(list.Offset() - before, 8);
    RunSeconds(1);
    EXPECT_NEAR(list.Offset() - before, 64, 1);
}

TEST_F(CanvasTest, ParticlesFlyAndThenLeaveThePictureStill) {
    auto& confetti =
        Add(canvas, "Confetti")
            .Owner()
            .Add<ParticleSystem>(ParticleSettings{
                {Sprite::Load("ui/particle_star")}, {kWhite}, 20, 90, {50, 100}, {0.5f, 1}, {8, 12}, 100, 1});
    Picture picture;
    confetti.Play();
    RunSeconds(0.25);
    world.Draw(picture);
    // Asserted, since the loop below would pass on an empty picture.
    ASSERT_THAT(picture.quads, testing::SizeIs(20));
    for (const Quad& quad : picture.quads) EXPECT_GT(quad.box.Centre().y, Screen::Size().y / 2);

    RunSeconds(1);
    EXPECT_FALSE(confetti.IsPlaying());
}

}  // namespace
}  // namespace Platform::UI
