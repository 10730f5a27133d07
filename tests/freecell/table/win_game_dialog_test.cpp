/*
 * Shows the win dialog for one finished deal and checks its six cells, both by child order and
 * through ValueOf, then the experience bar. The dialog draws on the deal, the statistics and the
 * user's experience, so the test fills those before Show.
 */
#include "freecell/table/win_game_dialog.h"

#include "freecell/table/win_fixture.h"

namespace Solitaire::FreeCell {
namespace {

class FreeCellWinDialogTest : public WinFixture {
public:
    FreeCellWinDialogTest() {
        world.Build([&] { dialog = &BuildDialog(); });
        RunFrames();
    }

    Handle<WinGameDialog> dialog;
};

TEST_F(FreeCellWinDialogTest, SixCellsShowTheDealItsTimeAndTheStatistics) {
    FreeCellGameData game;
    game.seed = 31465;
    game.time = 754;
    Statistics().gamesPlayed = 3;
    Statistics().gamesWon = 2;
    Statistics().bestTime = 3661;
    User().lastXP = 20;
    User().xp = 70;
    User().rewardXP = 50;
    dialog->Show(game, Statistics());
    RunFrames(2);

    const std::tuple<const char*, const char*, const char*> cells[] = {
        {"game_number", "Game number", "#31465"}, {"time", "Time", "12:34"},
        {"best_time", "Best time", "01:01:01"},   {"games_played", "Games played", "3"},
        {"games_won", "Games won", "2"},          {"win_percentage", "Win percentage", "66.67%"},
    };
    const auto& rows = Find("Game number").Parent()->Children();
    // Stops the test on a wrong count, since the loop indexes cells by row.
    ASSERT_EQ(rows.size(), std::size(cells)) << "no score, no high score";
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& [id, title, value] = cells[i];
        EXPECT_EQ(rows[i]->name, title);
        EXPECT_EQ(TextOf(std::string(title) + "/Title"), title);
        EXPECT_EQ(dialog->ValueOf(id), value) << id;
    }
    EXPECT_TRUE(dialog->IsAnimating());
    // Eight seconds see the bar through. Level 1 takes 100, so going from 20 to 70 leaves it at
    // 0.7.
    RunSeconds(8);
    EXPECT_NEAR(Find("Bar/Fill").Find<UI::Image>()->fillAmount, 0.7f, 1e-4) << "the last win's experience";
    Photograph("freecell_win_dialog");

    Statistics().Clear();
    // With no games left the percentage prints as zero; there is no division by the zero count.
    dialog->Show(game, Statistics());
    EXPECT_EQ(dialog->ValueOf("win_percentage"), "0.00%");
}

}  // namespace
}  // namespace Solitaire::FreeCell
