/*
 * Checks that a panel gets the layout recorded for the preset shape nearest to the screen's. Tests
 * reshape the screen and run frames, upon which the UniversalUI on the canvas picks an entry by
 * its ratio of width to height and applies the values kept for it. The last test applies a value
 * directly, to size a spacer from the safe area.
 */
#include "shell/layout/universal_ui.h"
#include "support/sandbox.h"

namespace GameCore::UniversalUI {
namespace {

using namespace Platform;
using testing::ElementsAre;
using testing::IsEmpty;

class UniversalUITest : public Testing::FrameSandbox {
public:
    UniversalUITest() {
        Screen::Set(Screen::Shape::OfWindow(1440, 3120));
        Object::Create("Watcher").Add<DeviceScreen>();
        element.cacheRectTransform = element.cacheLayoutElement = element.cacheLayoutGroup = true;
    }

    void Reshape(int width, int height) {
        Screen::Set(Screen::Shape::OfWindow(width, height));
        RunFrames();
    }

    // The callback is called for each shape of the preset and changes the live components, whose
    // values are then kept for that shape. Width, minimum height and direction differ between
    // shapes, so each can betray a wrong layout.
    void Record() {
        ui.Record({&element}, [&](const ResolutionInfo& resolution) {
            rect.sizeDelta = resolution.designCanvasSize;
            wishes.height.min = resolution.designCanvasSize.y;
            group.SetType(resolution.ratio() > 1 ? UniLayoutGroupType::Horizontal : UniLayoutGroupType::Vertical);
        });
    }

    // The phone and its twin have the same ratio, 0.5625, so they also test which one wins a tie.
    std::shared_ptr<ResolutionPreset> preset = std::make_shared<ResolutionPreset>(ResolutionPreset{
        {{"phone", {1080, 1920}}, {"twin", {540, 960}}, {"tablet", {1536, 2048}}, {"wide", {1920, 1080}}}});
    Object& canvas = UI::Canvas::Create("Canvas", {1, 1}).Owner();
    UI::RectTransform& rect = UI::RectTransform::Create("Panel", canvas);
    UI::LayoutElement& wishes = rect.Owner().Add<UI::LayoutElement>();
    UniversalLayoutGroup& group = rect.Owner().Add<UniversalLayoutGroup>(UniLayoutGroupType::Horizontal);
    UniElement& element = rect.Owner().Add<UniElement>();
    UniversalUI& ui = [&]() -> UniversalUI& {
        // The canvas is hidden before the component is added, so that a test can record its
        // layouts before the first one is applied. This member comes last because it needs the
        // canvas and the preset.
        canvas.SetActive(false);
        return canvas.Add<UniversalUI>(preset);
    }();
};

TEST_F(UniversalUITest, TheNearestShapesLayoutIsAppliedAndAHiddenCanvasCatchesUp) {
    Record();
    canvas.SetActive(true);
    // The screen's ratio is 1440 / 3120, about 0.46. Phone and twin are equally near, and the one
    // listed first is taken.
    EXPECT_EQ(canvas.Find<UI::CanvasScaler>()->referenceResolution, glm::vec2(1080, 1920));
    EXPECT_EQ(rect.sizeDelta.x, 1080);
    EXPECT_EQ(group.Type(), UniLayoutGroupType::Vertical);

    // A ratio of 0.7 is 0.05 from the tablet's 0.75 but about 0.14 from the phone's.
    Reshape(700, 1000);
    EXPECT_EQ(wishes.height.min, 2048);

    canvas.SetActive(false);
    Reshape(1000, 500);
    // The ratio of 2 is nearest to the wide shape, but a hidden canvas keeps the tablet's width
    // until it is shown.
    EXPECT_EQ(rect.sizeDelta.x, 1536);
    canvas.SetActive(true);
    EXPECT_EQ(group.Type(), UniLayoutGroupType::Horizontal);
    EXPECT_THAT(TakeWarnings(), IsEmpty());

    // The new shape fits a square window exactly, but it was added after the recording and has no
    // values. The panel therefore keeps the wide layout.
    preset->resolutionInfos.push_back({"square", {1, 1}});
    Reshape(500, 500);
    EXPECT_THAT(TakeWarnings(), ElementsAre("Could not find element value set with resolution [square]"));
    EXPECT_EQ(rect.sizeDelta.x, 1920);
}

TEST_F(UniversalUITest, AShapeWithoutAFiniteRatioIsNeverTheNearest) {
    const auto bestOf = [](std::vector<ResolutionInfo> infos) {
        const ResolutionPreset shapes{std::move(infos)};
        const ResolutionInfo* best = shapes.BestMatchResolution();
        return best ? best->name : "none";
    };
    EXPECT_EQ(bestOf({{"phone", {1080, 1920}}, {"tablet", {1536, 2048}}}), "phone");
    // 1080 / 0 is infinite and 0 / 0 is not a number. Both are passed over even when they are
    // listed before a usable shape.
    EXPECT_EQ(bestOf({{"flat", {1080, 0}}, {"blank", {0, 0}}, {"tablet", {1536, 2048}}}), "tablet");
    EXPECT_EQ(bestOf({{"blank", {0, 0}}, {"flat", {1080, 0}}}), "none");
    EXPECT_EQ(bestOf({}), "none");
}

TEST_F(UniversalUITest, ASpacerTakesTheUnsafeBandEvenAfterAFitterHasFailed) {
    using enum SafeAreaPosition;
    // The safe area is given by two corners. That leaves 10 on the left, 30 at the bottom, 1000 -
    // 980 = 20 on the right and 2400 - 2300 = 100 at the top.
    Screen::Set({1000, 2400, {{10, 30}, {980, 2300}}});
    rect.Owner().Add<UniversalSafeArea>(None, wishes);

    UniElementValue value(element);
    value.layoutElement.reset();
    // The panel has no fitter, so every Apply reports an exception. The spacer must get its size
    // all the same.
    value.contentSizeFitter.emplace();
    const std::pair<SafeAreaPosition, glm::vec2> cases[] = {
        {Top, {0, 100}}, {Bottom, {0, 30}}, {Left, {10, 0}}, {Right, {20, 0}}, {None, {0, 0}}};
    for (const auto& [position, size] : cases) {
        value.safeArea.emplace().position = position;
        value.Apply();
        EXPECT_EQ(glm::vec2(wishes.width.preferred, wishes.height.preferred), size);
        EXPECT_THAT(TakeExceptions(), ElementsAre("Panel has no ContentSizeFitter"));
    }
}

}  // namespace
}  // namespace GameCore::UniversalUI
