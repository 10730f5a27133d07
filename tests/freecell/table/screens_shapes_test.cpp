/*
 * Walks the FreeCell interface through every design shape and one low landscape window, checking
 * that the named controls can be touched and taking a picture of each settings page. One table
 * interface is built once and resized in place, so a round has to leave the sheet closed for the
 * next. The shape's name marks failures and pictures alike.
 */
#include <fmt/core.h>

#include "freecell/rules/statistics_data.h"
#include "screens_harness.h"

namespace Solitaire::FreeCell {
namespace {

class ScreensShapesTest : public Testing::FreeCellScreensHarness {};

TEST_F(ScreensShapesTest, EveryPageFitsEveryShape) {
    // Large figures, set before the interface is built, make the rows wide: 3700 seconds needs an
    // hours part, and 1187 wins in 1204 games come to 98.59%.
    StatisticsData& statistics = Record<StatisticsData>();
    statistics.gamesPlayed = 1204;
    statistics.gamesWon = 1187;
    statistics.gamesLost = 17;
    statistics.bestTime = 94;
    statistics.averageTime = 245.3f;
    statistics.worstTime = 3700;
    statistics.bestMoves = 81;
    statistics.averageMoves = 104.6f;
    statistics.currentWinStreak = 212;
    statistics.longestWinStreak = 415;
    BuildUI();
    ui->SetGameNumber(31999, GameType::Random);

    // And a low landscape window, where each screen still shows these controls.
    std::vector<glm::ivec2> shapes(std::begin(kDesignShapes), std::end(kDesignShapes));
    shapes.emplace_back(960, 540);
    for (const glm::ivec2 shape : shapes) {
        const std::string name = fmt::format("{}x{}", shape.x, shape.y);
        SCOPED_TRACE(name);
        Resize(shape.x, shape.y);
        RunSeconds(0.3);
        for (const char* button : {"setting", "theme", "new_game", "hint", "undo"}) ExpectTouchable(button);

        Open("setting");
        Open("setting_tab_setting");
        for (const char* control : {"Auto move", "Free cells and foundations/Right"}) ExpectTouchable(control);
        Photograph("freecell_settings_" + name);

        Open("setting_tab_statistic");
        ExpectTouchable("setting_statistics_reset");
        const Platform::Box block = BoxOf("Statistics page/Statistics block");
        const Platform::Box page = BoxOf("Statistics page");
        EXPECT_TRUE(block.min.x >= page.min.x && block.max.x <= page.max.x) << "the block fits the page's width";
        Photograph("freecell_statistics_" + name);

        Open("setting_tab_about");
        for (const char* button : {"setting_about_rate", "setting_about_reportbug", "setting_about_requestfeature"}) {
            ExpectTouchable(button);
        }
        Photograph("freecell_about_" + name);
        // Closing the sheet uncovers the table's buttons, which the next shape checks first.
        Open("sheet_close");
    }
}

}  // namespace
}  // namespace Solitaire::FreeCell
