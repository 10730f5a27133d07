/*
 * Checks how configuration texts become typed records, and what the helpers beside them make of
 * versions, times and play statistics. Most tests feed JSON to LoadConfigs, or let it read the
 * shipped files by giving it nothing, then look at the record that Get returns and at the log.
 * Taking the warnings or infos also empties them, so a check sees what was logged since the last
 * one. A test that needs several texts restarts the rig in between, so that no record carries
 * over.
 */
#include <cmath>
#include <set>

#include "platform/core/application.h"
#include "shell/boot_rig.h"
#include "shell/config/common_utils.h"
#include "shell/config/level_config.h"
#include "shell/config/rate_data.h"

namespace {

using namespace testing;
using namespace Testing;
using namespace Solitaire;
using Platform::Color;

struct RecordsTest : BootRig {
    const LevelConfig& Levels(const std::string& text) {
        Restart();
        LoadConfigs({{"levelConfig", text}});
        return Get<LevelConfig>();
    }
};

// Relative luminance as WCAG defines it: the sRGB channels are made linear before they are
// weighted. The weights add up to 1, so black gives 0 and white gives 1.
float Luminance(Color color) {
    const auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

TEST_F(RecordsTest, VersionsWeighTheirFirstFivePartsAndAnythingElseIsZero) {
    // The parts weigh 10000, 1000, 100, 10 and 1, so 1.2.3 gives 10000 + 2000 + 300. A part of 10
    // or more spills into the one before it: 1.10 gives 10000 + 10 * 1000, the same as 2.0. A
    // sixth part is not read, so its x does no harm.
    const std::pair<const char*, int> versions[] = {
        {"1.2.3", 12300}, {"3", 30000}, {"1.10", 20000}, {"2.0", 20000}, {"1.2.3.4.5.x", 12345}};
    for (const auto& [text, number] : versions) EXPECT_EQ(CommonUtils::VersionNumber(text), number) << text;
    EXPECT_THAT(TakeWarnings(), IsEmpty());

    // One bad part voids the whole version and logs one warning. 214749 is a plain number, but
    // times 10000 it is 2147490000, just above the int limit of 2147483647.
    for (const char* text : {"", "9.", "9.x", "v9", "9.1-beta", "9.-1", "214749", "99999999999"}) {
        EXPECT_EQ(CommonUtils::VersionNumber(text), 0) << text;
        EXPECT_THAT(TakeWarnings(), SizeIs(1)) << text;
    }
}

TEST_F(RecordsTest, TimesShowHoursOnlyWhenThereAreAny) {
    const std::pair<int, const char*> times[] = {
        {0, "00:00"}, {3599, "59:59"}, {3600, "01:00:00"}, {3661, "01:01:01"}, {360'000, "100:00:00"}};
    for (const auto& [time, text] : times) EXPECT_EQ(CommonUtils::TimeToString(time), text);
}

TEST_F(RecordsTest, ALevelTakesTheFirstRangeThatHoldsItOrElseTheNearest) {
    const LevelConfig& levels = Levels(R"({
        "levelXPs": {"4-6": 40, "1-5": 10, "12-14": 120},
        "ranks": {"3-4": {"title": "Keen", "badge": "badges/gold", "color": "#00ff00"},
                  "1-9": {"title": "New", "badge": "nothing", "color": "mauve"}},
        "rankExtension": {"fromLevel": 20, "stepLevel": 5, "baseTitle": "Sage", "badge": "badges/ruby", "color": "red"}})");
    EXPECT_THAT(TakeWarnings(), IsEmpty());

    // Level 5 lies in both 4-6 and 1-5 and takes 40, since 4-6 is written first. Level 8 is 2 away
    // from 6, and level 10 is 2 away from 12. The smallest int is here because its distance to 1
    // does not fit an int. From level 20 on the title's number is (level - 20) / 5 + 1, so 24
    // still gives 1 and 25 gives 2.
    const std::tuple<int, int, const char*> cases[] = {{std::numeric_limits<int>::min(), 10, "New"},
                                                       {3, 10, "Keen"},
                                                       {5, 40, "New"},
                                                       {8, 40, "New"},
                                                       {10, 120, "New"},
                                                       {19, 120, "New"},
                                                       {20, 120, "Sage 1"},
                                                       {24, 120, "Sage 1"},
                                                       {25, 120, "Sage 2"}};
    for (const auto& [level, xp, title] : cases) {
        EXPECT_EQ(levels.GetRequireXP(level), xp) << level;
        EXPECT_EQ(levels.GetNearestRankInfo(level).title, title) << level;
    }
    // GetRankInfo gives nothing outside the ranges, where GetNearestRankInfo falls back to a
    // neighbour. An unknown badge leaves its rank usable, but without a badge.
    EXPECT_FALSE(levels.GetRankInfo(10));
    EXPECT_FALSE(levels.GetRankInfo(9).value().badge);
    EXPECT_EQ(levels.GetRankInfo(4).value().color, Color(0, 1, 0, 1));
    EXPECT_EQ(levels.GetRankInfo(20).value().color, Color(1, 0, 0, 1));
    EXPECT_EQ(levels.GetRankInfo(20).value().badge.Name(), "badges/ruby");
}

TEST_F(RecordsTest, AFaultyLevelTableIsLoggedAndWhatIsSoundInItServes) {
    const LevelConfig& levels = Levels(R"({
        "levelXPs": {"1-2": 0, "3-4": -5, "5": 1, "a-b": 1, "9-8": 1, "20-30": 70},
        "ranks": {"-": {"title": "Broken"}, "1-2": {"title": "New"}},
        "rankExtension": {"fromLevel": 3, "stepLevel": 0, "baseTitle": "Sage"}})");
    // Five entries of levelXPs, the rank without numbers and the extension with a step of 0 make
    // seven. That leaves 20-30 as the nearest range for levels 1 to 9, and New as the rank even
    // from level 3 on.
    EXPECT_THAT(TakeWarnings(), SizeIs(7));
    for (int level = 1; level < 10; ++level) {
        EXPECT_EQ(levels.GetRequireXP(level), 70);
        EXPECT_EQ(levels.GetNearestRankInfo(level).title, "New");
    }

    for (const char* text : {"", "{}", R"({"levelXPs": null, "ranks": null})", R"({"levelXPs": [1]})"}) {
        const LevelConfig& none = Levels(text);
        EXPECT_THAT(TakeWarnings(), Contains("[Level] There are no levelXPs")) << text;
        // Without a table the requirement is the largest int, not 0, so a missing text does not
        // make levels free.
        EXPECT_EQ(none.GetRequireXP(1), std::numeric_limits<int>::max());
        EXPECT_EQ(none.GetNearestRankInfo(1).title, "");
    }
}

TEST_F(RecordsTest, TheShippedTextsSendNothingOutAndRewardANewPlayerSoon) {
    LoadConfigs();
    EXPECT_FALSE(Get<RateConfig>().enable);
    EXPECT_FALSE(Get<APIConfig>().enableRecordMatches);
    EXPECT_THAT(Get<APIConfig>().domain, StartsWith("local://"));
    EXPECT_EQ(Get<AppInfos>().forceUpdateVersion, "");

    SpiderXPConfig spider;
    GameCore::FromJson(Files::Read(Application::AssetsPath() / "config/spiderXPConfig.json"), spider);
    // A game has 1, 2 or 4 suits. The 0 for 3 suits is kept out of the minimum below, which it
    // would pull down to 0.
    EXPECT_EQ(spider.GetRandomGameXP(3), 0);
    const int smallestWin = std::min({spider.GetRandomGameXP(1), spider.GetRandomGameXP(2), spider.GetRandomGameXP(4),
                                      Get<FreeCellXPConfig>().randomGameXP});
    const LevelConfig& levels = Get<LevelConfig>();
    int xpToNewRank = 0;
    // Adds up the levels of the first rank, which gives the experience that takes a new player
    // into the second.
    for (int level = 1; level <= levels.GetRankInfo(1).value().maxLevel; ++level)
        xpToNewRank += levels.GetRequireXP(level);
    EXPECT_LE(levels.GetRequireXP(1), smallestWin);
    EXPECT_LE(xpToNewRank, 5 * smallestWin);
    EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(RecordsTest, AGamesOwnTextStandsInForTheSharedOneOfItsKey) {
    const Files::Path assets = folder / "assets";
    Files::Write(assets / "config/apiConfig.json", R"({"domain": "shared"})");
    Files::Write(assets / "config/appInfos.json", R"({"dynamicLinkPrefix": "shared://"})");
    Files::Write(assets / "config/freecell/appInfos.json", R"({"dynamicLinkPrefix": "own://"})");
    Files::Write(assets / "config/freecell/notes.txt", "not a text of the game's");
    Application::SetAssetsPath(assets);

    const auto texts = [](const std::string& game) {
        std::vector<std::pair<std::string, std::string>> texts;
        for (auto& [name, text] : DefaultConfig::LoadAll(game)) texts.emplace_back(name, text);
        return texts;
    };
    // The key is the file name without .json, and the game's folder wins key by key: apiConfig
    // still comes from the shared folder. The .txt file gives no entry.
    EXPECT_THAT(texts("freecell"), ElementsAre(Pair("apiConfig", R"({"domain": "shared"})"),
                                               Pair("appInfos", R"({"dynamicLinkPrefix": "own://"})")));
    EXPECT_THAT(texts("spider"), ElementsAre(Pair("apiConfig", R"({"domain": "shared"})"),
                                             Pair("appInfos", R"({"dynamicLinkPrefix": "shared://"})")));
    Application::SetAssetsPath(ASSETS_FOLDER);

    // So a shared deal opens the game it came from.
    std::set<std::string> schemes;
    for (const char* game : {"freecell", "spider"}) {
        Restart();
        LoadConfigs(DefaultConfig::LoadAll(game));
        const AppInfos& appInfos = Get<AppInfos>();
        EXPECT_THAT(appInfos.shareGameDynamicLink, StartsWith(appInfos.dynamicLinkPrefix)) << game;
        schemes.insert(appInfos.dynamicLinkPrefix.substr(0, appInfos.dynamicLinkPrefix.find(':')));
    }
    EXPECT_EQ(schemes.size(), 2u);
}

TEST_F(RecordsTest, TheShippedRanksWearEveryBadgeInTurnAndCanBeReadOnThePanel) {
    LoadConfigs();
    const float panel = Luminance(Platform::ParseHtmlColor("#fbf8f1").value());
    std::vector<Platform::Sprite> badges;
    // A badge is noted only where it changes, so the list equals BadgeList when the badges cover
    // unbroken stretches of levels in that order. The value() call throws at a level without a
    // rank, so a gap fails too.
    for (int level = 1; level < 100; ++level) {
        const RankInfo rank = Get<LevelConfig>().GetRankInfo(level).value();
        if (badges.empty() || badges.back() != rank.badge) badges.push_back(rank.badge);
        EXPECT_NE(rank.color, RankInfo().color) << rank.title;
        // WCAG asks for 4.5 to 1 for normal text. The panel's luminance is about 0.94, so a rank's
        // colour may reach about 0.99 / 4.5 - 0.05 = 0.17.
        EXPECT_GE((panel + 0.05f) / (Luminance(rank.color) + 0.05f), 4.5f) << rank.title;
    }
    EXPECT_EQ(badges, BadgeList::Load().sprites);
}

// A time or a count below zero, or a time longer than a year, costs its record, which keeps its defaults: the rate
// prompt stays off, and a win earns nothing.
TEST_F(RecordsTest, ATimeOrACountOutOfRangeIsRefusedWithItsRecord) {
    // A year has 31536000 seconds, so 40000000 is too long. The valid enable and minWinGame of the
    // same text are lost with it.
    LoadConfigs({{"rateConfig", R"({"enable": true, "minWinGame": 5, "minTimeToShow": 40000000})"},
                 {"freecellXPConfig", R"({"randomGameXP": -120})"}});
    EXPECT_FALSE(Get<RateConfig>().enable);
    EXPECT_EQ(Get<RateConfig>().minWinGame, 0);
    EXPECT_EQ(Get<FreeCellXPConfig>().randomGameXP, 0);
    EXPECT_THAT(TakeWarnings(),
                IsSupersetOf({HasSubstr("RateConfig: \"minTimeToShow\": expected a whole number from 0 to"),
                              HasSubstr("FreeCellXPConfig: \"randomGameXP\": expected")}));

    SpiderXPConfig spider;
    EXPECT_THROW(GameCore::FromJson(R"({"randomGameXPs": {"1": 100, "2": -200}})", spider), GameCore::JsonError);
}

TEST_F(RecordsTest, OnlyIOSHasAStoreOfItsOwn) {
    LoadConfigs({{"appInfos", R"({"appStoreUrl": "one", "playStoreUrl": "other"})"}});
    EXPECT_EQ(Get<AppInfos>().StoreUrl(), "other");
    Application::SetRunningOn(Application::PlatformId::IOS);
    EXPECT_EQ(Get<AppInfos>().StoreUrl(), "one");
}

TEST_F(RecordsTest, TheRatePromptNamesTheFirstReasonNotToAsk) {
    LoadConfigs({{"rateConfig", R"({"enable": true, "minWinGame": 5, "minWinGameStreak": 2, "minTimeToShow": 60})"}});
    RateData rate;
    // Empties the log before it asks, so the line at 0 belongs to this verdict, and ties the
    // returned bool to that line.
    const auto verdict = [&](int gamesWon, int winStreak, int secondsAgo, RateStatus status = RateStatus::NotShowYet) {
        rate.gamesWon = gamesWon;
        rate.winStreak = winStreak;
        rate.lastShowTime = kToday - secondsAgo;
        rate.status = status;
        TakeInfo();
        const bool canShow = rate.CanShowRate(Get<RateConfig>());
        const std::string line = TakeInfo().at(0);
        EXPECT_EQ(canShow, line == "[Rate] Success!");
        return line;
    };
    EXPECT_EQ(verdict(5, 2, 60), "[Rate] Success!");
    EXPECT_EQ(verdict(5, 2, 59),
              "[Rate] Failed: currentTime [1700000000] - lastShowTime [1699999941] = [59] < minTimeToShow [60]");
    // The reasons are tried in the order enabled, status, wins and streak, time. Here the last
    // prompt was 0 seconds ago, yet the wins are named. The line prints both halves of the
    // condition, though only 4 < 5 holds.
    EXPECT_EQ(verdict(4, 3, 0), "[Rate] Failed: gamesWon [4] < minGameWin [5] || winStreak [3] < minWinGameStreak [2]");
    EXPECT_THAT(verdict(5, 1, 60), HasSubstr("winStreak [1]"));
    EXPECT_EQ(verdict(5, 2, 60, RateStatus::Rated), "[Rate] Failed: Status is Rated");
    EXPECT_EQ(verdict(0, 0, 0, RateStatus::WaiveOnThisVersion), "[Rate] Failed: Status is WaiveOnThisVersion");
    Get<RateConfig>().enable = false;
    EXPECT_EQ(verdict(5, 2, 60, RateStatus::Rated), "[Rate] Failed: Not enabled");
}

}  // namespace
