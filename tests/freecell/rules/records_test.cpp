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

struct FreeCellRecordsTest : RecordFiles {
    FreeCellRecordsTest() : RecordFiles(FreeCellTypes(), "Solitaire.FreeCell.") {}
};

TEST_F(FreeCellRecordsTest, AFreshPlayerHasEveryHelpOnAndIsStoredWithoutTheLastWinsFigures) {
    FreeCellUserData& user = data->Get<FreeCellUserData>();
    EXPECT_EQ(std::tuple(user.layoutDirection, user.enableAutoMoveCards, user.enableShowTimer, user.enableGameAssistant,
                         user.level, user.xp),
              std::tuple(LayoutDirection::Right, true, true, true, 1, 0));
    EXPECT_EQ(std::tuple(user.isLevelUp, user.lastLevel, user.lastXP, user.rewardXP), std::tuple(false, 1, 0, 0));

    user.isLevelUp = true;
    user.lastLevel = 3;
    user.lastXP = 10;
    user.rewardXP = 30;
    user.Save(true);
    EXPECT_EQ(Files::Read(ProfileFile("FreeCellUserData")),
              R"({"$type":"Solitaire.FreeCell.FreeCellUserData","layoutDirection":1,"enableAutoMoveCards":true,)"
              R"("enableShowTimer":true,"enableGameAssistant":true,"level":1,"xp":0,"Version":1})");
}

TEST_F(FreeCellRecordsTest, TheStatisticsComeBackWhole) {
    StatisticsData& statistics = data->Get<StatisticsData>();
    EXPECT_EQ(statistics.WinPercentage(), 0);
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

TEST_F(FreeCellRecordsTest, AFileThatCanNotBeUsedGivesTheDefaults) {
    const std::pair<std::string, std::string> cases[] = {
        {"FreeCellUserData", R"({"$type":"Solitaire.FreeCell.FreeCellUserData","level":)"},
        {"FreeCellUserData", R"({"$type":"Solitaire.FreeCell.FreeCellUserData","layoutDirection":2})"},
        {"FreeCellUserData", R"({"$type":"Solitaire.FreeCell.FreeCellUserData","level":0,"Version":4})"},
        {"StatisticsData", R"({"$type":"Solitaire.FreeCell.StatisticsData","gamesWon":-1,"Version":4})"},
        {"StatisticsData", R"({"$type":"Solitaire.FreeCell.StatisticsData","averageMoves":1e30})"},
    };
    for (const auto& [name, text] : cases) {
        Files::Write(ProfileFile(name), text);
        Restart();
        EXPECT_THAT(TakeWarnings(), SizeIs(1)) << text;
        const FreeCellUserData& user = data->Get<FreeCellUserData>();
        const StatisticsData& statistics = data->Get<StatisticsData>();
        EXPECT_EQ(std::tuple(user.layoutDirection, user.level, user.Version), std::tuple(LayoutDirection::Right, 1, 0))
            << text;
        EXPECT_EQ(std::tuple(statistics.gamesWon, statistics.averageMoves, statistics.Version), std::tuple(0, 0.f, 0))
            << text;
        Files::Delete(ProfileFile(name));
    }
}

}  // namespace
