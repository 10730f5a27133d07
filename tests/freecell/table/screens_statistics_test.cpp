/*
 * Drives the statistics page of the settings and compares its rows with the record behind them.
 * Tests change the record directly, and Save(true) then makes an open page print the new figures.
 * The row texts carry a label, a position tag and the value, so the checks cover the format as
 * well. The reset goes through its dialog, where Cancel must leave the record as it was and Reset
 * clears and saves it.
 */
#include "cardgame/signals.h"
#include "freecell/rules/statistics_data.h"
#include "screens_harness.h"

namespace Solitaire::FreeCell {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;

// The rows in the order the checks expect. Win percentage is worked out from wins and games, while
// the worst moves and the lose streaks have no row here; Figures covers those.
constexpr const char* kRows[] = {"Games played",  "Games won",          "Games lost",        "Win percentage",
                                 "Best time",     "Average time",       "Worst time",        "Best moves",
                                 "Average moves", "Current win streak", "Longest win streak"};

// Every figure of the record, stored or not.
auto Figures(const GameStatistics& s) {
    // Ties references to the fields, so two records compare field by field. The result must not
    // outlive its record.
    return std::tie(s.gamesPlayed, s.gamesWon, s.gamesLost, s.bestTime, s.averageTime, s.worstTime, s.bestMoves,
                    s.averageMoves, s.worstMoves, s.currentWinStreak, s.longestWinStreak, s.currentLoseStreak,
                    s.longestLoseStreak);
}

class ScreensStatisticsTest : public Testing::FreeCellScreensHarness {
public:
    ScreensStatisticsTest() {
        Hear(+[](const ButtonPressedSignal& s) { return s.buttonName; });
    }

    std::vector<std::string> Rows() const {
        std::vector<std::string> texts;
        for (const char* row : kRows) texts.push_back(TextOf(std::string("Statistics page/") + row));
        return texts;
    }

    // Refers to the record the page shows, so a reset has to clear this very object for the later
    // checks to see it.
    StatisticsData& statistics = Record<StatisticsData>();
};

TEST_F(ScreensStatisticsTest, TheRowsShowTheRecordsFiguresAndDashesForWhatNoGameOrNoWinHasSet) {
    BuildUI();
    OpenSettings("setting_tab_statistic");
    EXPECT_EQ(TextOf("Statistics page/Title"), "All games");
    EXPECT_THAT(Rows(), Each(EndsWith("<pos=50%>-")));

    // Games lost and none won: the figures that only a win sets are not yet there.
    statistics.gamesPlayed = statistics.gamesLost = 2;
    statistics.currentLoseStreak = statistics.longestLoseStreak = 2;
    statistics.Save(true);
    // Two losses are enough for the counts, the percentage and the win streaks to print 0 in place
    // of a dash; the times and moves wait for a win.
    EXPECT_THAT(Rows(), ElementsAre("Games played <pos=50%>2", "Games won <pos=50%>0", "Games lost <pos=50%>2",
                                    "Win percentage <pos=50%>0.00%", "Best time <pos=50%>-", "Average time <pos=50%>-",
                                    "Worst time <pos=50%>-", "Best moves <pos=50%>-", "Average moves <pos=50%>-",
                                    "Current win streak <pos=50%>0", "Longest win streak <pos=50%>0"));

    statistics.gamesPlayed = 3;
    statistics.gamesWon = 2;
    statistics.gamesLost = 1;
    statistics.bestTime = 61;
    statistics.averageTime = 95.7f;
    statistics.worstTime = 4000;
    statistics.bestMoves = 88;
    statistics.averageMoves = 101.9f;
    statistics.worstMoves = 140;
    statistics.currentWinStreak = 2;
    statistics.longestWinStreak = 5;
    statistics.longestLoseStreak = 7;
    // A game that ends while the page is open shows up at once.
    statistics.Save(true);
    // Averages are cut, not rounded: 95.7 seconds print as 01:35 and 101.9 moves as 101, while two
    // wins in three games are rounded to 66.67%. 4000 seconds are 1 hour, 6 minutes and 40
    // seconds.
    EXPECT_THAT(Rows(),
                ElementsAre("Games played <pos=50%>3", "Games won <pos=50%>2", "Games lost <pos=50%>1",
                            "Win percentage <pos=50%>66.67%", "Best time <pos=50%>01:01", "Average time <pos=50%>01:35",
                            "Worst time <pos=50%>01:06:40", "Best moves <pos=50%>88", "Average moves <pos=50%>101",
                            "Current win streak <pos=50%>2", "Longest win streak <pos=50%>5"));
}

TEST_F(ScreensStatisticsTest, AResetAsksFirstAndThenClearsEveryFigure) {
    statistics.gamesPlayed = 4;
    statistics.gamesWon = 1;
    statistics.gamesLost = 3;
    statistics.bestTime = statistics.worstTime = 120;
    statistics.averageTime = 120;
    statistics.worstMoves = 90;
    statistics.currentLoseStreak = statistics.longestLoseStreak = 3;
    BuildUI();
    OpenSettings("setting_tab_statistic");

    Open("setting_statistics_reset");
    EXPECT_THAT(trace, ElementsAre("setting_statistics_reset"));
    EXPECT_EQ(TextOf("Standard dialog/Title"), "Reset Statistics");
    EXPECT_EQ(TextOf("Standard dialog/Text"), "Are you sure you want to reset the statistics?");
    EXPECT_EQ(TextOf("dialog_accept"), "Reset");
    EXPECT_EQ(TextOf("dialog_cancel"), "Cancel");
    Open("dialog_cancel");
    EXPECT_FALSE(IsShown("Standard dialog/Panel"));
    EXPECT_EQ(statistics.gamesPlayed, 4);
    // Nothing has saved the record yet, so 0 shows that Cancel did not save either; the 1 further
    // down is the reset's single save.
    EXPECT_EQ(statistics.Version, 0);
    EXPECT_EQ(TextOf("Statistics page/Games lost"), "Games lost <pos=50%>3");

    Open("setting_statistics_reset");
    Open("dialog_accept");
    EXPECT_EQ(statistics.Version, 1);
    const GameStatistics none;
    EXPECT_EQ(Figures(statistics), Figures(none)) << "the worst figures and the lose streaks too";
    EXPECT_THAT(Rows(), Each(EndsWith("<pos=50%>-")));
}

}  // namespace
}  // namespace Solitaire::FreeCell
