/*
 * Runs the program several times against a local HTTP server to see which values a start uses: the
 * defaults it is given or those fetched earlier. Publish sets what the server answers, and Play
 * makes one run and returns the experience in force, so a value published now shows in a later
 * run's result. Preferences and the fetched values outlast a restart, and the tests edit RCVersion
 * and RCUpdateTime between runs to change the next decision.
 */
#include "shell/config/remote_config.h"

#include "platform/core/application.h"
#include "shell/boot_rig.h"
#include "shell/config/config_records.h"
#include "shell/config/level_config.h"
#include "support/loopback_server.h"
#include "support/wait_for_threads.h"

namespace {

using namespace testing;
using namespace Testing;
using namespace Solitaire;
using Platform::FetchStatus;
using Platform::RemoteValues;

struct RemoteConfigThreadsTest : BootRig {
    RemoteConfigThreadsTest() { Publish(7); }

    void Publish(int xp) {
        // The values are themselves JSON held in strings, hence the escaped quotes. Records take
        // the names with the prod_ prefix; the unprefixed apiConfig and the broken levelConfig are
        // there to be passed over.
        server.Reply(200, fmt::format(R"({{"prod_freecellXPConfig": "{{\"randomGameXP\": {}}}", "variant": "B",
                                          "apiConfig": "{{\"domain\": \"unprefixed\"}}",
                                          "prod_levelConfig": "<garbage>"}})",
                                      xp));
    }

    // One run of the program, long enough for its fetch to end. Gives the experience that it awards.
    int Play() {
        TakeInfo();
        Restart({.remoteConfigUrl = server.Url()});
        LoadConfigs({{"freecellXPConfig", R"({"randomGameXP": 1})"}, {"apiConfig", R"({"domain": "shipped"})"}});
        // Moves past the second of the start, because a fetch that bears the same second as the
        // first start does not count as newer.
        Clock::Advance(1);
        EXPECT_TRUE(
            RunFramesUntil(*this, [] { return RemoteValues::Current().LastFetchStatus() != FetchStatus::Pending; }));
        return Get<FreeCellXPConfig>().randomGameXP;
    }

    static RemoteConfig& Config() { return *GameCore::Locator<RemoteConfig>::Instance(); }
    static std::string Analytics() { return Files::Read(Platform::LocalServices::Folder() / "analytics.log"); }

    LoopbackServer server;
};

TEST_F(RemoteConfigThreadsTest, AVersionsFirstStartRunsOnDefaultsAndTheNextOnWhatItFetched) {
    EXPECT_EQ(Play(), 1);
    EXPECT_THAT(TakeInfo(),
                IsSupersetOf({"[FRC] New update, use default value instead", "[FRC] Fetch success, activate fetch!"}));
    EXPECT_EQ(Config().GetData("freecellXPConfig"), R"({"randomGameXP": 1})");

    // The first run returned 1 although its fetch had brought 7. The second run finds those values
    // newer than the first start and uses them.
    EXPECT_EQ(Play(), 7);
    EXPECT_THAT(TakeInfo(), Contains("[FRC] Use Firebase (True) - B"));
    EXPECT_EQ(Get<APIConfig>().domain, "shipped");
    EXPECT_EQ(Config().GetData("ads"), std::nullopt);
    EXPECT_GT(Get<LevelConfig>().GetRequireXP(1), 0);

    // The values of the old version are not trusted, however long the server stays away.
    Preferences::SetString("RCVersion", "0.9");
    Preferences::Save();
    server.Reply(500, "");
    EXPECT_EQ(Play(), 1);
    Clock::Advance(24 * 3600);
    EXPECT_EQ(Play(), 1);
    EXPECT_THAT(TakeInfo(), Not(Contains(HasSubstr("Fetch success"))));
}

TEST_F(RemoteConfigThreadsTest, AFetchInTheSecondOfTheFirstStartIsNotNewer) {
    Play();
    // Makes the recorded time equal to the fetch time. Newer means strictly later, so the second
    // run stays on its defaults.
    Preferences::SetInt("RCUpdateTime", RemoteValues::Current().FetchTime());
    Preferences::Save();
    EXPECT_EQ(Play(), 1);
    EXPECT_THAT(TakeInfo(), Contains("[FRC] Use Firebase (False) - B"));
}

TEST_F(RemoteConfigThreadsTest, AReleaseBuildCachesForTwoHoursAndADebugBuildNotAtAll) {
    Play();
    Publish(8);
    // The cache lasts 7200 seconds. After 7100 the run sends no request; a further 100, with the
    // second that Play adds, pass the limit.
    Clock::Advance(7100);
    Play();
    EXPECT_THAT(server.Requests(), SizeIs(1));
    Clock::Advance(100);
    EXPECT_EQ(Play(), 7);
    // The record was filled with 7 before the fetch ended, while GetData already reads the newly
    // activated 8.
    EXPECT_EQ(Config().GetData("freecellXPConfig"), R"({"randomGameXP": 8})");
    EXPECT_FALSE(RemoteValues::Current().settings.isDeveloperMode);

    Application::SetDebugBuild(true);
    Play();
    EXPECT_THAT(server.Requests(), SizeIs(3));
    EXPECT_TRUE(RemoteValues::Current().settings.isDeveloperMode);
    EXPECT_THAT(Analytics(), HasSubstr("tester=\"1\""));
}

TEST_F(RemoteConfigThreadsTest, WithoutTheServiceOnlyTheUserPropertiesAreSet) {
    RunJob<InitRemoteConfigJob>(std::vector<DefaultConfig>{{"ads", "{}"}}, false);
    RunFrames(2);
    EXPECT_THAT(Analytics(), AllOf(HasSubstr("tester=\"0\""), ContainsRegex("version_number=\"[0-9]{5}\"")));
    EXPECT_EQ(Preferences::GetString("RCVersion"), "");
    EXPECT_THAT(TakeInfo(), Not(Contains(HasSubstr("[FRC]"))));
    // A second default for the same key is refused, and the first one stays.
    EXPECT_THROW(Config().AddDefaultData("ads", "again"), std::invalid_argument);
    EXPECT_EQ(Config().GetData("ads"), "{}");
}

}  // namespace
