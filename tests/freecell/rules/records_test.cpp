/*
 * Saves the player record and the statistics record, reads them back after a restart, and feeds in
 * damaged files to see what survives. Each test reaches a record through data->Get, changes its
 * fields in memory and calls Save(true), while ProfileFile gives the path where the stored text is
 * compared or replaced. Restart reads the files again, so records are fetched anew after it. The
 * two records live in separate files, and damage to one must leave the other at its own values.
 */
#include "freecell/rules/freecell_types.h"
#include "freecell/rules/freecell_user_data.h"
#include "freecell/rules/statistics_data.h"
#include "support/record_files.h"

namespace {

using namespace testing;
using namespace Testing;
using namespace GameCore;
using namespace Solitaire;
using namespace Solitaire::FreeCell;

// The prefix is the one that stands before the record's name in each stored $type.
struct FreeCellRecordsTest : RecordFiles {
    FreeCellRecordsTest() : RecordFiles(FreeCellTypes(), "Solitaire.FreeCell.") {}
};

TEST_F(FreeCellRecordsTest, AFreshPlayerHasEveryHelpOnAndIsStoredWithoutTheLastWinsFigures) {
    FreeCellUserData& user = data->Get<FreeCellUserData>();
    EXPECT_EQ(std::tuple(user.layoutDirection, user.enableAutoMoveCards, user.enableShowTimer, user.enableGameAssistant,
                         user.level, user.xp),
              std::tuple(LayoutDirection::Right, true, true, true, 1, 0));
    EXPECT_EQ(std::tuple(user.isLevelUp, user.lastLevel, user.lastXP, user.rewardXP), std::tuple(false, 1, 0, 0));

    // These four get values other than their defaults, so their absence from the text below shows
    // that they are left out whatever they hold.
    user.isLevelUp = true;
    user.lastLevel = 3;
    user.lastXP = 10;
    user.rewardXP = 30;
    user.Save(true);
    // The whole text is compared, so the order of the members and the spacing count too. Right is
    // stored as 1, and the first save takes Version from 0 to 1.
    EXPECT_EQ(Files::Read(ProfileFile("FreeCellUserData")),
              R"({"$type":"Solitaire.FreeCell.FreeCellUserData","layoutDirection":1,"enableAutoMoveCards":true,)"
              R"("enableShowTimer":true,"enableGameAssistant":true,"level":1,"xp":0,"Version":1})");
}

TEST_F(FreeCellRecordsTest, TheStatisticsComeBackWhole) {
    StatisticsData& statistics = data->Get<StatisticsData>();
    // With no games played the share must be 0, not the NaN of a division by zero.
    EXPECT_EQ(statistics.WinPercentage(), 0);
    // The cast assigns only the GameStatistics part of the record; figures not named here take
    // their defaults.
    static_cast<GameStatistics&>(statistics) = {.gamesPlayed = 3,
                                                .gamesWon = 1,
                                                .gamesLost = 2,
                                                .bestTime = 95,
                                                .averageTime = 95.5f,
                                                .worstMoves = 140,
                                                .longestLoseStreak = 2};
    statistics.Save(true);
    data->Get<FreeCellUserData>().layoutDirection = LayoutDirection::Left;
    data->Get<FreeCellUserData>().level = 7;
    data->Get<FreeCellUserData>().Save(true);

    Restart();
    StatisticsData& read = data->Get<StatisticsData>();
    EXPECT_EQ(std::tuple(read.gamesPlayed, read.gamesWon, read.gamesLost, read.bestTime, read.averageTime,
                         read.worstMoves, read.longestLoseStreak, read.Version),
              std::tuple(3, 1, 2, 95, 95.5f, 140, 2, 1));
    EXPECT_FLOAT_EQ(read.WinPercentage(), 100.f / 3);
    EXPECT_EQ(std::pair(data->Get<FreeCellUserData>().layoutDirection, data->Get<FreeCellUserData>().level),
              std::pair(LayoutDirection::Left, 7));

    // A reset leaves nothing behind, the worst figures included, so that the next win sets them alone.
    read.Clear();
    EXPECT_EQ(std::tuple(read.gamesPlayed, read.gamesWon, read.gamesLost, read.bestTime, read.averageTime,
                         read.worstMoves, read.longestLoseStreak),
              std::tuple(0, 0, 0, 0, 0.f, 0, 0));
}

// A file that can not be read at all gives the defaults; one value that can not be used costs that value alone.
TEST_F(FreeCellRecordsTest, AValueThatCanNotBeUsedTakesItsDefaultAndTheRestStays) {
    using User = std::tuple<LayoutDirection, int, int>;   // direction, level, version
    using Statistics = std::tuple<int, int, float, int>;  // games played and won, average moves, version
    // Both prefixes leave the object open, so a case adds its members and the closing brace; the
    // first case omits them to break the parse.
    const std::string user = R"({"$type":"Solitaire.FreeCell.FreeCellUserData",)";
    const std::string statistics = R"({"$type":"Solitaire.FreeCell.StatisticsData",)";
    const User freshUser{LayoutDirection::Right, 1, 0};
    const Statistics none{0, 0, 0.f, 0};
    // Each case expects values for both records, the untouched one at its defaults. A
    // layoutDirection of 2 falls back to Right while level 5 stays, and a level of 0 becomes 1
    // while Left and Version 4 stay. An averageMoves of 1e30 is refused although a float can hold
    // it.
    const struct {
        std::string name, text, warning;
        User user;
        Statistics statistics;
    } cases[] = {
        {"FreeCellUserData", user + R"("level":)", "parse error", freshUser, none},
        {"FreeCellUserData",
         user + R"("layoutDirection":2,"level":5})",
         R"("layoutDirection")",
         {LayoutDirection::Right, 5, 0},
         none},
        {"FreeCellUserData",
         user + R"("layoutDirection":0,"level":0,"Version":4})",
         R"("level")",
         {LayoutDirection::Left, 1, 4},
         none},
        {"StatisticsData",
         statistics + R"("gamesPlayed":40,"bestTime":true})",
         R"("bestTime")",
         freshUser,
         {40, 0, 0.f, 0}},
        {"StatisticsData",
         statistics + R"("gamesPlayed":40,"gamesWon":-1,"Version":4})",
         R"("gamesWon")",
         freshUser,
         {40, 0, 0.f, 4}},
        {"StatisticsData",
         statistics + R"("gamesWon":3,"averageMoves":1e30})",
         R"("averageMoves")",
         freshUser,
         {0, 3, 0.f, 0}},
    };
    for (const auto& [name, text, warning, userFigures, statisticsFigures] : cases) {
        SCOPED_TRACE(text);
        Files::Write(ProfileFile(name), text);
        Restart();
        // ElementsAre with one matcher demands exactly one warning, so the other record's missing
        // file must raise none. It comes before any Get, so Restart alone must have read the
        // files.
        EXPECT_THAT(TakeWarnings(), ElementsAre(AllOf(HasSubstr(ProfileFile(name).string()), HasSubstr(warning))));
        FreeCellUserData& player = data->Get<FreeCellUserData>();
        StatisticsData& figures = data->Get<StatisticsData>();
        EXPECT_EQ(std::tuple(player.layoutDirection, player.level, player.Version), userFigures);
        EXPECT_EQ(std::tuple(figures.gamesPlayed, figures.gamesWon, figures.averageMoves, figures.Version),
                  statisticsFigures);

        // The next game booked counts on from what was kept, and the file as it was stays beside the new one.
        figures.gamesPlayed += 1;
        figures.Save(true);
        player.Save(true);
        Restart();
        EXPECT_EQ(data->Get<StatisticsData>().gamesPlayed, std::get<0>(statisticsFigures) + 1);
        EXPECT_EQ(Files::Read(ProfileFile(name).string() + ".damaged"), text);
        // Without this the next case would find the records just saved: the first case leaves
        // gamesPlayed at 1, where the second expects 0.
        for (const char* record : {"FreeCellUserData", "StatisticsData"}) {
            Files::Delete(ProfileFile(record));
            Files::Delete(ProfileFile(record).string() + ".damaged");
        }
    }
}

}  // namespace
