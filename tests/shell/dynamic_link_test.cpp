/*
 * Follows a dynamic link from its arrival to the moment the game takes it. Links come from the
 * start options or from a fired test signal, are split into a function name and its parameters,
 * and wait in PendingDynamicLinks until TryGet fetches them. A link can be understood only when
 * the prefix in AppInfos is known.
 */
#include "cardgame/signals.h"
#include "platform/core/strings.h"
#include "shell/boot/dynamic_link_job.h"
#include "shell/boot/pending_dynamic_links.h"
#include "shell/boot_rig.h"
#include "shell/config/config_records.h"

namespace {

using namespace testing;
using namespace Testing;
using namespace Solitaire;
using Parameters = std::map<std::string, std::string>;

struct DynamicLinkTest : BootRig {
    DynamicLinkTest() {
        SignalHub::Bind<DynamicLinkReceivedSignal>([this](const DynamicLinkReceivedSignal&) { ++announced; }, true);
    }

    // With take the link is removed once read; without it the link goes on waiting. A link that
    // has no seed would make at() throw.
    static std::string SharedSeed(bool take) {
        const auto fn = GameCore::Locator<PendingDynamicLinks>::Instance()->TryGet("shareGame", take);
        return fn ? fn->parameters.at("seed") : "none";
    }

    void Receive(const std::string& link) {
        SignalHub::Fire(TestDynamicLinkSignal{.dynamicLink = link});
        RunFrames();
    }

    int announced = 0;
};

TEST_F(DynamicLinkTest, OnlyWellFormedParametersCount) {
    // The last of two equal keys wins, and a second question mark ends the parameters. In the
    // fourth text "a=b=c" has two equals signs and "flag" has none, so both are dropped, while
    // "b=" counts with an empty value.
    const std::pair<const char*, Parameters> cases[] = {
        {"shareGame", {}},
        {"shareGame?", {}},
        {"shareGame?seed=1&seed=2", {{"seed", "2"}}},
        {"shareGame?a=b=c&flag&seed=5&b=", {{"seed", "5"}, {"b", ""}}},
        {"shareGame?seed=1?seed=2", {{"seed", "1"}}},
    };
    for (const auto& [text, parameters] : cases) {
        EXPECT_THAT(DynamicLinkFunction::Parse(text), FieldsAre("shareGame", parameters)) << text;
    }
}

// FreeCell subscribes before it has loaded its configuration.
TEST_F(DynamicLinkTest, ALinkThatTheGameSharesComesBackFromTheCommandLineOnceThePrefixIsKnown) {
    LoadConfigs();
    const std::string link = Strings::ReplaceAll(Get<AppInfos>().shareGameDynamicLink, "#seed#", "20000010");

    // The restart forgets the configuration that supplied the link. The job then starts before
    // LoadConfigs has run again, so the link has to wait for its prefix.
    Restart({.link = link});
    RunFrames(3);
    RunJob<InitFirebaseDynamicLinkJob>();
    LoadConfigs();
    RunFrames(3);
    EXPECT_EQ(announced, 1);
    EXPECT_THAT(TakeInfo(), Contains("Receive Dynamic Link: " + link));
    EXPECT_EQ(SharedSeed(false), "20000010");
    EXPECT_EQ(SharedSeed(true), "20000010");
    EXPECT_EQ(SharedSeed(true), "none");
}

TEST_F(DynamicLinkTest, EachLinkIsTriedOnceAndTheLatestOfAFunctionWaits) {
    // The job is not run here. Being constructed is enough for it to hear the test signal, and
    // this pointer keeps it alive.
    const auto job = std::make_shared<InitFirebaseDynamicLinkJob>();
    Receive("shareGame?seed=0");
    EXPECT_THAT(TakeExceptions(), SizeIs(1)) << "There is no prefix";

    Get<AppInfos>().dynamicLinkPrefix = "x://";
    // The first three links are announced, the doubled prefix included. The last two are not, as
    // both have been tried before, seed=0 while there was no prefix. Seed 2 replaces seed 1,
    // because one link waits for each function.
    for (const char* link : {"x://shareGame?seed=1", "x://x://shareGame?seed=2", "x://other?seed=3",
                             "x://shareGame?seed=1", "shareGame?seed=0"}) {
        Receive(link);
    }
    EXPECT_EQ(announced, 3);
    EXPECT_EQ(SharedSeed(true), "2");
}

}  // namespace
