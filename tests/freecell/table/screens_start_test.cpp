/*
 * Builds the game's scenes in a 360 by 780 window, runs a single frame and checks the logo, the
 * felt behind it and that the update panel stays hidden.
 */
#include "freecell_game.h"

namespace Solitaire::FreeCell {
namespace {

class ScreensStartTest : public FreeCellGame {};

TEST_F(ScreensStartTest, TheStartScreenShowsTheLogoOnTheFelt) {
    Resize(360, 780);
    AddScenes(world);
    RunFrames(1);
    EXPECT_EQ(Find("Welcome/Picture").Find<UI::Image>()->sprite.Name(), "brand/freecell_logo");
    EXPECT_EQ(Find("Background").Find<SpriteRenderer>()->sprite.Name(), "backgrounds/felt");
    EXPECT_FALSE(IsShown("Update/Panel")) << "no update is due";
    Photograph("freecell_start_360x780");
}

}  // namespace
}  // namespace Solitaire::FreeCell
