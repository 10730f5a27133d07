/*
 * Checks how Spider's player records are stored and read back. Some tests change a record, save it
 * and look at the file's text; others go on through Restart, or write the JSON by hand first, and
 * then ask data->Get for the record again. References taken before Restart are not used after it.
 */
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
    // Set so that its absence from the expected text shows that saving leaves it out.
    data->Get<SpiderUserData>().rewardXP = 30;
    data->Get<SpiderUserData>().Save(true);
    EXPECT_EQ(Files::Read(ProfileFile("SpiderUserData")),
              R"({"$type":"Solitaire.Spider.SpiderUserData","numberOfSuit":-1,"enableUnrestrictedDeal":false,)"
              R"("enableShowTimer":true,"enableGameAssistant":false,"enableWinnableDeal":true,"layoutDirection":1,)"
              R"("tutorialStep":2147483647,"level":1,"xp":0,"queueMatches":[],"Version":1})");
}

// One value that the game could not use costs that value alone: the rest of the record is kept, and so is the file.
TEST_F(SpiderRecordsTest, AValueThatTheGameCouldNotUseTakesItsDefaultAndTheRestStays) {
    // Each case reads its record afresh.
    const auto user = [&]() -> SpiderUserData& { return data->Get<SpiderUserData>(); };
    const auto history = [&]() -> GameHistory& { return data->Get<GameHistory>(); };
    const auto player = [&] { return std::tuple(user().numberOfSuit, user().level, user().xp, user().tutorialStep); };
    const auto oneSuit = [&] {
        const StatisticsSuit& figures = data->Get<StatisticsData>().oneSuit;
        return std::pair(figures.gamesPlayed, figures.averageTime);
    };
    // Keeps the order of the entries, so ElementsAre also notices two that were swapped.
    const auto seeds = [](const auto& list) {
        std::vector<int> seeds;
        for (const auto& entry : list) seeds.push_back(entry.seed);
        return seeds;
    };
    const int kept = SpiderUserData::kNoTutorial;
    // The members go into the JSON object as they are, and place is the path that the warning has
    // to quote. In the first case numberOfSuit 3 falls back to -1 while level 7 and xp 30 stay.
    const struct {
        std::string name, members, place;
        std::function<void()> check;
    } cases[] = {
        {"SpiderUserData", R"("numberOfSuit":3,"level":7,"xp":30)", "numberOfSuit",
         [&] { EXPECT_EQ(player(), std::tuple(-1, 7, 30, kept)); }},
        {"SpiderUserData", R"("numberOfSuit":2,"level":0,"xp":30)", "level",
         [&] { EXPECT_EQ(player(), std::tuple(2, 1, 30, kept)); }},
        {"SpiderUserData", R"("numberOfSuit":2,"level":7,"xp":-1)", "xp",
         [&] { EXPECT_EQ(player(), std::tuple(2, 7, 0, kept)); }},
        {"SpiderUserData", R"("numberOfSuit":4,"level":7,"xp":30,"tutorialStep":-1)", "tutorialStep",
         [&] { EXPECT_EQ(player(), std::tuple(4, 7, 30, kept)); }},
        {"SpiderUserData", R"("numberOfSuit":1,"layoutDirection":2,"enableGameAssistant":true)", "layoutDirection",
         [&] {
             // The assistant is off in a fresh record, so true can only have come from the file
             // that also held the bad direction.
             EXPECT_EQ(std::pair(user().layoutDirection, user().enableGameAssistant),
                       std::pair(Solitaire::LayoutDirection::Right, true));
         }},
        {"StatisticsData", R"("oneSuit":{"gamesPlayed":2147483647,"averageTime":8})", "oneSuit.gamesPlayed",
         [&] { EXPECT_EQ(oneSuit(), std::pair(0, 8.f)); }},
        {"StatisticsData", R"("oneSuit":{"gamesPlayed":40,"averageTime":1e30})", "oneSuit.averageTime",
         [&] { EXPECT_EQ(oneSuit(), std::pair(40, 0.f)); }},
        {"StatisticsData", R"("oneSuit":{"gamesPlayed":40},"twoSuits":[])", "twoSuits",
         [&] { EXPECT_EQ(oneSuit(), std::pair(40, 0.f)); }},
        {"GameHistory", R"("records":[{"s":20000001,"w":true},7,{"s":10000002}])", "records[1]",
         [&] { EXPECT_THAT(seeds(history().records), ElementsAre(20'000'001, 10'000'002)); }},
        {"GameHistory", R"("records":[{"s":20000001,"sc":-3,"w":true}])", "records[0].sc",
         [&] {
             // A bad member costs the entry only that member: score -3 becomes 0 and the win
             // stays. The 7 in the case before is no entry at all, so there the whole element is
             // dropped.
             EXPECT_EQ(std::pair(history().records.at(0).score, history().records.at(0).isWin), std::pair(0, true));
         }},
        {"SolvedMatchesData", R"("twoSuits":[{"seed":20000001},{"seed":40000001},{"seed":20000002}])", "twoSuits[1]",
         [&] { EXPECT_THAT(seeds(data->Get<SolvedMatchesData>().twoSuits), ElementsAre(20'000'001, 20'000'002)); }},
    };
    for (const auto& [name, members, place, check] : cases) {
        SCOPED_TRACE(members);
        const Files::Path file =
            name == "SolvedMatchesData" ? folder / "SharedData" / ("Solitaire.Spider." + name) : ProfileFile(name);
        // fmt turns doubled braces into single ones, so the text is one object with its type,
        // Version 9 and the members of the case.
        const std::string text = fmt::format(R"({{"$type":"Solitaire.Spider.{}","Version":9,{}}})", name, members);
        Files::Write(file, text);
        Restart();
        // Exactly one warning is allowed, naming both the file and the place. It is taken before
        // check() asks for the record.
        EXPECT_THAT(TakeWarnings(), ElementsAre(AllOf(HasSubstr(file.string()), HasSubstr("\"" + place + "\""))));
        check();
        // The casts give the branches one common type; the different record types would not fit in
        // a single conditional expression without them.
        Data& record = name == "SpiderUserData"   ? static_cast<Data&>(user())
                       : name == "StatisticsData" ? static_cast<Data&>(data->Get<StatisticsData>())
                       : name == "GameHistory"    ? static_cast<Data&>(history())
                                                  : static_cast<Data&>(data->Get<SolvedMatchesData>());
        EXPECT_EQ(record.Version, 9);
        record.Save(true);
        // The copy must still hold the text as it was written, bad value included, after the
        // record has been saved again.
        EXPECT_EQ(Files::Read(file.string() + ".damaged"), text);
        // Several cases share a file name, and a copy left over from one round could pass for that
        // of the next.
        Files::Delete(file);
        Files::Delete(file.string() + ".damaged");
    }
}

TEST_F(SpiderRecordsTest, StatisticsAndTutorialsAreKeptPerNumberOfSuits) {
    // The last seed that starts with 2 must still lead to the two-suit figures, which are read
    // back below as twoSuits.
    StatisticsSuit& two = data->Get<StatisticsData>().GetStatisticWithSeed(29'999'999);
    // With no games played the percentage has to be 0, not the result of dividing by zero.
    EXPECT_EQ(two.WinPercentage(), 0);
    two = {};
    two.gamesPlayed = 3;
    two.gamesWon = 1;
    // The fraction shows that the average is not cut to 12 on its way through the file.
    two.averageMoves = 12.9f;
    data->Get<StatisticsData>().Save(true);

    Restart();
    StatisticsData& statistics = data->Get<StatisticsData>();
    EXPECT_FLOAT_EQ(statistics.twoSuits.WinPercentage(), 100.f / 3);
    EXPECT_EQ(statistics.twoSuits.averageMoves, 12.9f);
    // Comparing addresses shows that the stored figures themselves are handed out, not a copy.
    EXPECT_EQ(&statistics.GetStatistic(3), &statistics.fourSuits);

    data->SetDefault<TutorialConfig>(R"({"tutorialStep":2,"oneSuit":[1,2],"twoSuits":null,"fourSuits":[4]})");
    EXPECT_THAT(data->Get<TutorialConfig>().GetSeeds(1), ElementsAre(1, 2));
    EXPECT_THAT(data->Get<TutorialConfig>().GetSeeds(2), IsEmpty());
    TutorialConfig belowZero;
    // Parsed directly, a negative step throws, whereas in a stored SpiderUserData it only falls
    // back to its default.
    EXPECT_THROW(GameCore::FromJson(R"({"tutorialStep": -1})", belowZero), GameCore::JsonError);
}

TEST_F(SpiderRecordsTest, TheHistoryKeepsTheLastHundredGames) {
    GameHistory& history = data->Get<GameHistory>();
    // Seeds 0 to 100 make 101 games, one too many. The oldest drops out, so the saved list starts
    // with seed 1. The playedTime of five billion also needs more than 32 bits.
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
    // The second 40000001 must not replace the solution of the first, and 40000002 arrives without
    // one.
    FromJson(R"([{"_id":40000001,"move":5,"stepToSolve":6,"solveSteps":"d:14"},{"_id":40000001,"solveSteps":"twin"},)"
             R"({"_id":40000002,"solveSteps":null},{"_id":10000001,"solveSteps":"rv:9"}])",
             reply);
    data->Get<SolvedMatchesData>().Add(reply);
    data->Get<SolvedMatchesData>().Save(true);

    Restart();
    SolvedMatchesData& store = data->Get<SolvedMatchesData>();
    EXPECT_THAT(store.GetSolvedMatchData(40'000'001), Optional(FieldsAre(40'000'001, 5, 6, "d:14")));
    EXPECT_TRUE(store.Has(40'000'002));
    // The deal is known, as Has says, but with a null solution there is nothing to hand out.
    EXPECT_FALSE(store.GetSolvedMatchData(40'000'002));
    EXPECT_EQ(store.GetMatchCount(4), 2);
    EXPECT_EQ(store.GetRandomSeed(2), -1);

    std::set<int> drawn;
    // If both seeds are equally likely, fifty draws miss one of them about once in 2^49 runs. The
    // set sorts the seeds, so the order of the draws does not matter.
    for (int i = 0; i < 50; ++i) drawn.insert(store.GetRandomSeed(4));
    EXPECT_THAT(drawn, ElementsAre(40'000'001, 40'000'002));

    const Files::Path sideFiles = folder / "SharedData/Custom_Solitaire.Spider.SolvedMatchesData";
    store.Remove(40'000'001);
    // This seed was not in the reply, so removing it must change nothing.
    store.Remove(20'000'000);
    EXPECT_FALSE(store.Has(40'000'001));
    // Removing a deal takes its side file along, while the deal with the null solution still has
    // one.
    EXPECT_THAT(Files::List(sideFiles), ElementsAre(sideFiles / "10000001", sideFiles / "40000002"));
}

}  // namespace
