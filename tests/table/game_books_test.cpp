/*
 * Checks the arithmetic behind a finished game, by feeding small hand-made inputs to the
 * experience climb and to the win and loss bookkeeping and comparing whole groups of results at
 * once.
 */
#include "table/game_books.h"

#include <gmock/gmock.h>

#include "support/sandbox.h"

namespace Solitaire {
namespace {

class GameBooksTest : public Testing::Sandbox {};

// With 300 asked per level, 1000 points climb from level 1 to 4 and leave 100, since 1000 = 3 *
// 300 + 100; level 1, whose own range asks zero, costs 300 as well. With 400, two steps leave 200
// at level 3, short of the 400 still asked there. With no ranges the points just pile up at level
// 1.
TEST_F(GameBooksTest, TheClimbEndsWhateverTheConfiguration) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, int>> levelXPs;
        int level, xp;
    };
    const Case cases[] = {
        {"no ranges: no level is ever paid for", {}, 1, 1000},
        {"a requirement of zero is left out", {{"1-1", 0}, {"2-5", 300}}, 4, 100},
        {"beyond the last range its requirement holds", {{"1-2", 400}}, 3, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelConfig levels;
        levels.levelXPs = c.levelXPs;
        levels.Setup({});
        const ExperienceGain gain = GainExperience(1, 0, 1000, levels);
        EXPECT_EQ(std::tuple(gain.level, gain.xp, gain.isLevelUp), std::tuple(c.level, c.xp, c.level > 1));
        // The gain also carries the starting point and the full reward, not what is left after the
        // climb.
        EXPECT_EQ(std::tuple(gain.lastLevel, gain.lastXP, gain.rewardXP), std::tuple(1, 0, 1000));
    }
    TakeWarnings();
}

TEST_F(GameBooksTest, ALossEndsTheWinStreakAndAWinTheLoseStreak) {
    // A type local to the test can be passed only because the booking functions are templates,
    // which use the fields by name.
    struct Figures {
        int gamesPlayed = 0, gamesWon = 0, gamesLost = 0;
        int bestTime = 0, worstTime = 0, bestMoves = 0, worstMoves = 0;
        float averageTime = 0, averageMoves = 0;
        int currentWinStreak = 0, longestWinStreak = 0, currentLoseStreak = 0, longestLoseStreak = 0;
    } figures;  // without a score, as a game without one keeps them
    // The figures are score, time and moves, so this win took 90 seconds and 30 moves.
    BookWin(figures, {0, 90, 30});
    BookLoss(figures);
    BookLoss(figures);
    BookWin(figures, {0, 60, 50});
    EXPECT_EQ(std::tuple(figures.gamesPlayed, figures.gamesWon, figures.gamesLost), std::tuple(4, 2, 2));
    // The two losses keep the wins apart, so the longest win streak is 1, and the last win sets
    // the running lose streak to 0 while the longest stays at 2.
    EXPECT_EQ(std::tuple(figures.currentWinStreak, figures.longestWinStreak, figures.currentLoseStreak,
                         figures.longestLoseStreak),
              std::tuple(1, 1, 0, 2));
    EXPECT_EQ(std::tuple(figures.bestTime, figures.worstTime, figures.bestMoves), std::tuple(60, 90, 30));
    // Only wins count towards the average: (90 + 60) / 2 = 75.
    EXPECT_FLOAT_EQ(figures.averageTime, 75);
}

}  // namespace
}  // namespace Solitaire
