#include "platform/desktop/rasteriser.h"

#include <cstdlib>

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

}  // namespace
}  // namespace Desktop
