#include "platform/desktop/rasteriser.h"

#include <cstdlib>

#include <sys/resource.h>

#include "platform/core/application.h"
#include "platform/core/files.h"
#include "support/sandbox.h"

namespace Desktop {
namespace {

using Platform::Artwork;
using Platform::Sprite;

TEST(FineDetailTest, OnlyTheMarkedShapesAreLeftOut) {
    const std::string svg = R"(<svg width="8" height="8"><g>)"
                            R"(<path fill="#000" d="M0 0L8 0L8 8Z"/>)"
                            R"(<path fill="none" class="fine" stroke="#fff" d="M0 1L8 1"/>)"
                            R"(<path fill="#111" opacity="0.5" d="M0 0L8 8L0 8Z"/>)"
                            R"(<path fill="none" stroke="#fff" class="fine" d="M0 2L8 2"/>)"
                            R"(</g></svg>)";
    EXPECT_EQ(WithoutFineDetail(svg), R"(<svg width="8" height="8"><g>)"
                                      R"(<path fill="#000" d="M0 0L8 0L8 8Z"/>)"
                                      R"(<path fill="#111" opacity="0.5" d="M0 0L8 8L0 8Z"/>)"
                                      R"(</g></svg>)");
}

using FineDetailDrawingTest = Testing::Sandbox;

uint8_t Green(const SDL_Surface& surface, int x, int y) {
    return static_cast<const uint32_t*>(surface.pixels)[y * surface.w + x] >> 8 & 0xFF;
}

// How much the green changes from one pixel to the next along the rows, on average, in the middle of the picture.
double Roughness(const SDL_Surface& surface) {
    double change = 0;
    for (int y = surface.h / 4; y < surface.h * 3 / 4; ++y) {
        for (int x = surface.w / 4; x < surface.w * 3 / 4; ++x) {
            change += std::abs(Green(surface, x + 1, y) - Green(surface, x, y));
        }
    }
    return change / (surface.w / 2) / (surface.h / 2);
}

// The grain of the felt shows on a table, where the smooth light alone changes by less than a tenth of a level a pixel;
// its thumbnail, drawn without the grain, is still the whole cloth.
TEST_F(FineDetailDrawingTest, TheGrainOfTheFeltIsDrawnOnATableAndTheThumbnailIsStillTheCloth) {
    const Sprite felt = Sprite::Load("backgrounds/felt");
    EXPECT_GT(Roughness(*Rasterise(Artwork{felt, 960, 960})), 0.6);

    const Surface thumbnail = Rasterise(Artwork{felt, 120, 120});
    EXPECT_TRUE(IsOpaque(*thumbnail));
    EXPECT_NEAR(Green(*thumbnail, 60, 55), 0x77, 4);
}

using DamagedDrawingTest = Testing::Sandbox;

// The loader would draw a drawing cut short as far as it goes, and one that does not parse as whatever it made of it:
// both are refused, by the file's name, for whoever loads them to do without or to give up.
TEST_F(DamagedDrawingTest, ADrawingThatIsNotWholeIsRefusedByName) {
    const std::string front = Files::Read(Files::Path(ASSETS_FOLDER) / "art/cards/fronts/shared/front.svg");
    const std::pair<std::string, const char*> drawings[] = {
        {front.substr(0, front.size() / 2), "never"},
        {R"(<svg width="8" height="8"><g><path d="M0 0L8 8"/></svg>)", "</svg> closes nothing that is open"},
        {R"(<svg width="8" height="8"><path d="M0 0L8 8/></svg>)", "a tag never ends"},
        {R"(<svg width="8" height="8"/><svg width="8" height="8"/>)", "more than one drawing"},
        {"\x8f\x13<\xe2\x9a\x7fZ\x01q", "text before the drawing"},
    };
    Application::SetAssetsPath(folder);
    Files::Write(folder / "slices.json", "{}");
    for (size_t i = 0; i < std::size(drawings); ++i) {
        const auto& [svg, why] = drawings[i];
        const std::string name = "damaged" + std::to_string(i);
        Files::Write(folder / "art" / (name + ".svg"), svg);
        EXPECT_THAT([&] { Sprite::Load(name); },
                    testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
                        testing::HasSubstr(name + ".svg is not a whole drawing"), testing::HasSubstr(why))));
    }
    Files::Write(folder / "art/whole.svg",
                 R"(<svg width="8" height="8"><!-- <made> by hand --><path d="M0 0L8 8" title="a > b"/></svg>)"
                 "\n");
    EXPECT_EQ(Sprite::Load("whole").Size(), glm::vec2(8));
}

// A border that is not four numbers is named in the line that ends the start, beside the file, so that whoever mends
// it need not search the file for it.
TEST_F(DamagedDrawingTest, ABorderThatIsNotFourNumbersIsNamedWithItsFile) {
    Application::SetAssetsPath(folder);
    Files::Write(folder / "art/ui/panel.svg", R"(<svg width="48" height="48"><path d="M0 0L48 48"/></svg>)");
    Files::Write(folder / "slices.json", R"({"ui/sheet": [16, 16, 16, 16], "ui/panel": ["16", 16, 16, 16]})");
    EXPECT_THAT([] { Sprite::Load("ui/panel"); },
                testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
                    testing::HasSubstr((folder / "slices.json").string()), testing::HasSubstr(R"("ui/panel")"))));
}

using SlicedDrawingTest = Testing::Sandbox;

long PeakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A drawing that states a size far beyond the one it is shown at, as a damaged one may, is drawn no larger than it is
// shown: the panel, stating 12000 pixels a side, would otherwise take over a gigabyte for a moment.
TEST_F(SlicedDrawingTest, ADrawingThatStatesAHugeSizeIsDrawnNoLargerThanItIsShown) {
    std::string svg = Files::Read(Files::Path(ASSETS_FOLDER) / "art/ui/panel.svg");
    for (const std::string attribute : {R"(width="48")", R"(height="48")"}) {
        svg.replace(svg.find(attribute), attribute.size(), attribute.substr(0, attribute.find('"') + 1) + "12000\"");
    }
    Files::Write(folder / "assets/art/ui/panel.svg", svg);
    Files::Write(folder / "assets/slices.json", R"({"ui/panel": [16, 16, 16, 16]})");
    Application::SetAssetsPath(folder / "assets");
    const Sprite panel = Sprite::Load("ui/panel");
    ASSERT_EQ(panel.Size(), glm::vec2(12000));

    const long before = PeakKilobytes();
    const Surface picture = Rasterise(Artwork{panel, 300, 200, 2.f});
    EXPECT_LT(PeakKilobytes() - before, 50'000);
    EXPECT_EQ(picture->w, 300);
    EXPECT_EQ(picture->h, 200);
    EXPECT_EQ(static_cast<const uint32_t*>(picture->pixels)[100 * 300 + 150], 0xFFFFFFFF);
}

}  // namespace
}  // namespace Desktop
