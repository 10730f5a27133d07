#include <set>

#include "persistence/data_system.h"
#include "spider/rules/game_history.h"
#include "spider/rules/solved_matches_data.h"
#include "spider/rules/spider_types.h"
#include "spider/rules/spider_user_data.h"
#include "spider/rules/statistics_data.h"
#include "spider/rules/tutorial_config.h"
#include "support/record_files.h"

namespace {

using namespace testing;
using namespace Testing;
using namespace GameCore;
using namespace Solitaire::Spider;

struct SpiderRecordsTest : RecordFiles {
    SpiderRecordsTest() : RecordFiles(SpiderTypes(), "Solitaire.Spider.") {}
};

TEST_F(SpiderRecordsTest, AFreshPlayerIsStoredWithoutTheLastWinsFigures) {
    data->Get<SpiderUserData>().rewardXP = 30;
    data->Get<SpiderUserData>().Save(true);
    EXPECT_EQ(Files::Read(ProfileFile("SpiderUserData")),
              R"({"$type":"Solitaire.Spider.SpiderUserData","numberOfSuit":-1,"enableUnrestrictedDeal":false,)"
              R"("enableShowTimer":true,"enableGameAssistant":false,"enableWinnableDeal":true,"layoutDirection":1,)"
              R"("tutorialStep":2147483647,"level":1,"xp":0,"queueMatches":[],"Version":1})");
}

TEST_F(SpiderRecordsTest, ValuesThatTheGameCouldNotUseGiveAFreshRecord) {
    const std::pair<std::string, std::string> cases[] = {
        {"SpiderUserData", R"("numberOfSuit":3)"},
        {"SpiderUserData", R"("layoutDirection":2)"},
        {"SpiderUserData", R"("tutorialStep":-1)"},
        {"StatisticsData", R"("oneSuit":{"gamesPlayed":2147483647})"},
        {"StatisticsData", R"("oneSuit":{"averageTime":1e30})"},
    };
    for (const auto& [name, member] : cases) {
        Files::Write(ProfileFile(name),
                     fmt::format(R"({{"$type":"Solitaire.Spider.{}","Version":9,{}}})", name, member));
        Restart();
        EXPECT_THAT(TakeWarnings(), SizeIs(1)) << member;
        EXPECT_EQ(data->Get<SpiderUserData>().Version + data->Get<StatisticsData>().Version, 0) << member;
        Files::Delete(ProfileFile(name));
    }
}

TEST_F(SpiderRecordsTest, StatisticsAndTutorialsAreKeptPerNumberOfSuits) {
    StatisticsSuit& two = data->Get<StatisticsData>().GetStatisticWithSeed(29'999'999);
    EXPECT_EQ(two.WinPercentage(), 0);
    two = {};
    two.gamesPlayed = 3;
    two.gamesWon = 1;
    two.averageMoves = 12.9f;
    data->Get<StatisticsData>().Save(true);

    Restart();
    StatisticsData& statistics = data->Get<StatisticsData>();
    EXPECT_FLOAT_EQ(statistics.twoSuits.WinPercentage(), 100.f / 3);
    EXPECT_EQ(statistics.twoSuits.averageMoves, 12.9f);
    EXPECT_EQ(&statistics.GetStatistic(3), &statistics.fourSuits);

    data->SetDefault<TutorialConfig>(R"({"tutorialStep":2,"oneSuit":[1,2],"twoSuits":null,"fourSuits":[4]})");
    EXPECT_THAT(data->Get<TutorialConfig>().GetSeeds(1), ElementsAre(1, 2));
    EXPECT_THAT(data->Get<TutorialConfig>().GetSeeds(2), IsEmpty());
    TutorialConfig belowZero;
    EXPECT_THROW(GameCore::FromJson(R"({"tutorialStep": -1})", belowZero), GameCore::JsonError);
}

TEST_F(SpiderRecordsTest, TheHistoryKeepsTheLastHundredGames) {
    GameHistory& history = data->Get<GameHistory>();
    for (int seed = 0; seed <= 100; ++seed) {
        history.Add({.playedTime = 5'000'000'000, .seed = seed, .time = 2, .isWin = true, .score = 3, .move = 4});
    }
    history.Save(true);
    EXPECT_THAT(history.records, SizeIs(100));
    EXPECT_THAT(Files::Read(ProfileFile("GameHistory")),
                HasSubstr(R"("records":[{"d":5000000000,"s":1,"t":2,"w":true,"sc":3,"m":4,"is":false},)"));
}

TEST_F(SpiderRecordsTest, TheStoreKeepsEachDealOnceWithItsSolutionBesideIt) {
    std::vector<SolvedMatchData> reply;
    FromJson(R"([{"_id":40000001,"move":5,"stepToSolve":6,"solveSteps":"d:14"},{"_id":40000001,"solveSteps":"twin"},)"
             R"({"_id":40000002,"solveSteps":null},{"_id":10000001,"solveSteps":"rv:9"}])",
             reply);
    data->Get<SolvedMatchesData>().Add(reply);
    data->Get<SolvedMatchesData>().Save(true);

    Restart();
    SolvedMatchesData& store = data->Get<SolvedMatchesData>();
    EXPECT_THAT(store.GetSolvedMatchData(40'000'001), Optional(FieldsAre(40'000'001, 5, 6, "d:14")));
    EXPECT_TRUE(store.Has(40'000'002));
    EXPECT_FALSE(store.GetSolvedMatchData(40'000'002));
    EXPECT_EQ(store.GetMatchCount(4), 2);
    EXPECT_EQ(store.GetRandomSeed(2), -1);

    std::set<int> drawn;
    for (int i = 0; i < 50; ++i) drawn.insert(store.GetRandomSeed(4));
    EXPECT_THAT(drawn, ElementsAre(40'000'001, 40'000'002));

    const Files::Path sideFiles = folder / "SharedData/Custom_Solitaire.Spider.SolvedMatchesData";
    store.Remove(40'000'001);
    store.Remove(20'000'000);
    EXPECT_FALSE(store.Has(40'000'001));
    EXPECT_THAT(Files::List(sideFiles), ElementsAre(sideFiles / "10000001", sideFiles / "40000002"));
}

}  // namespace
