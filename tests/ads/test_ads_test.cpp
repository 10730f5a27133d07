// The whole road, from the shipped text through the local network's threads and panel to the player's reward.
#include <thread>

#include "ads/ads_rig.h"
#include "cardgame/signals.h"
#include "platform/core/application.h"
#include "platform/scene/input.h"
#include "platform/services/local/local_ads_network.h"
#include "platform/ui/canvas.h"
#include "support/harness.h"

namespace {

using namespace testing;
using namespace Testing;
using namespace Solitaire;
using Platform::LocalAdsNetwork;

std::string ShippedText() {
    return Files::Read(Application::AssetsPath() / "config/ads.json");
}

// Runs the ads on a real local network instead of the scripted one, so results arrive from other
// threads and tests must wait for them rather than count frames.
struct TestAdsThreadsTest : AdsRig<Harness> {
    // As a publisher would: the switch, and nothing else.
    void BootSwitchedOn() {
        const std::string off = R"("enable": false)";
        std::string text = ShippedText();
        // Only the first match is switched on. If the shipped text had none, find would give npos
        // and replace would throw, so a reworded config can't pass unnoticed.
        BootWith(text.replace(text.find(off), off.size(), R"("enable": true)"));
        std::make_shared<InitAdsListenerJob>()->Run();
    }

    // Frames run while the network's threads do, so that a race has its chance.
    void Await(const std::function<bool()>& condition) {
        // The condition is looked at only after frames and a flush, so even one that already holds
        // costs a round.
        RunUntil([&] {
            RunFrames();
            network.Flush();
            return condition();
        });
    }

    void ShowRewarded() {
        Await([] { return Ads().CanShowRewardedVideo(); });
        RunFrames();
        // Clears what loading left in the trace, so that the outcome begins with "shown".
        trace.clear();
        const auto ear = RewardedEar();
        // The thread is noted here, on the test's own thread, and compared when the reward
        // arrives: game code hears of it on the main thread, whichever thread the network used.
        ear->OnAdCompleted.Add([mainThread = std::this_thread::get_id()](const RewardAdCallbackData&) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
        });
        Ads().ShowRewardedVideo("reward_solution", ear);
        RunFrames();
    }

    // What the caller has heard by the time the next ad is there, without the placement and adapter.
    Lines Outcome() {
        // The next ad loads after the shown one is closed, so a trailing "loaded" means that the
        // callbacks before it are in.
        Await([&] { return !trace.empty() && trace.back().starts_with("loaded"); });
        Lines heard = TakeTrace();
        // Cuts "earned 1 'solution' at reward_solution by Mobile" down to "earned 1 'solution'". A
        // line without that ending makes erase throw, so a wrong placement or adapter fails the
        // test too.
        for (std::string& line : heard) line.erase(line.find(" at reward_solution by Mobile"));
        return heard;
    }

    LocalAdsNetwork network;
};

TEST_F(TestAdsThreadsTest, AsShippedAdsAreOffAndTheSolutionIsStillOnOffer) {
    BootWith(ShippedText());
    EXPECT_THAT(TakeLog(Log::Level::Info), Each(Not(HasSubstr("[Ads"))));
    EXPECT_FALSE(Ads().HitAndShowInterstitial("new_game", nullptr));
    EXPECT_FALSE(Ads().HitAndShowInterstitial("end_turn", nullptr));
    // The placement keeps its own switch, which stays on while the ads as a whole are off.
    EXPECT_TRUE(Ads().RewardedVideoPlacementInfo("reward_solution").value().enable);
    EXPECT_THAT(TakeLog(Log::Level::Error), IsEmpty());
}

TEST_F(TestAdsThreadsTest, TheRewardComesOnlyToAPlayerWhoWaitsAndOnlyIfTheNetworkGivesIt) {
    BootSwitchedOn();
    ShowRewarded();
    EXPECT_EQ(TextOf("TestAd/Status"), "Reward in 5 s");
    Resize(360, 780);
    Photograph("test_ad_portrait");
    // The full 5 s are enough, and the reward is heard before the close. Without one, "canceled"
    // follows "closed" instead.
    RunSeconds(LocalAdsNetwork::kRewardSeconds);
    EXPECT_EQ(TextOf("TestAd/Status"), "Reward earned");
    Resize(1280, 720);
    Photograph("test_ad_landscape");
    Tap("TestAd/Close");
    EXPECT_THAT(Outcome(), ElementsAre("shown", "earned 1 'solution'", "closed", "loaded"));

    ShowRewarded();
    // One second short, at 4 s of 5, the player closes the ad and gets nothing.
    RunSeconds(LocalAdsNetwork::kRewardSeconds - 1);
    Tap("TestAd/Close");
    EXPECT_THAT(Outcome(), ElementsAre("shown", "closed", "canceled", "loaded"));

    network.withholdsReward = true;
    ShowRewarded();
    // Waiting a second longer than needed rules out impatience: here the network alone decides
    // against the reward.
    RunSeconds(LocalAdsNetwork::kRewardSeconds + 1);
    Tap("TestAd/Close");
    EXPECT_THAT(Outcome(), ElementsAre("shown", "closed", "canceled", "loaded"));
}

TEST_F(TestAdsThreadsTest, LoadsThatFailAreMadeGoodByTheRetry) {
    // Set before the boot, which starts the loading. The two failures fall one on each kind of ad,
    // as the log below shows.
    network.loadsToFail = 2;
    BootSwitchedOn();
    Await([] { return Ads().CanShowRewardedVideo(); });
    EXPECT_THAT(TakeLog(Log::Level::Info),
                IsSupersetOf({"[Ads, Mobile] OnInterstitialAdFailedToLoad", "[Ads, Mobile] OnRewardedAdFailedToLoad"}));
}

TEST_F(TestAdsThreadsTest, AnInterstitialSparesTheFirstDayAndThenHoldsTheScreenUntilItIsClosed) {
    BootSwitchedOn();
    Await([] { return Ads().CanShowRewardedVideo(); });
    // Ten games rather than one, since a single refusal could also come from a hit count.
    for (int game = 0; game < 10; ++game) SignalHub::Fire<NewGameSignal>();
    RunFrames();
    EXPECT_FALSE(IsShown("TestAd"));

    Clock::Advance(24 * 60 * 60);
    // The finger goes down before the ad comes and stays down, so the ad has to take away a touch
    // that already began.
    Press({1, 1});
    SignalHub::Fire<NewGameSignal>();
    RunFrames(3);
    EXPECT_TRUE(Platform::UI::IsPointerOverUI({1, 1}));
    EXPECT_FALSE(Input::FirstTouch()) << "a drag carries on beneath the ad";
    Release();
    Resize(780, 360);
    Photograph("test_ad_interstitial");

    // A second ad asked for while one is up fails to show, but it is not used up: it can still be
    // shown afterwards.
    Ads().ShowRewardedVideo(RewardedEar());
    Await([&] { return !trace.empty(); });
    EXPECT_THAT(trace, ElementsAre("failed to show at default by Mobile"));
    EXPECT_TRUE(Ads().CanShowRewardedVideo());

    // The key closes the ad, and must not also undo a move beneath it.
    PressBackKey();
    EXPECT_FALSE(Input::IsBackKeyDown());
    EXPECT_FALSE(Platform::UI::IsPointerOverUI({1, 1}));
    // With the ad gone, the same key reaches the game again, so the ad took just the one press.
    PressBackKey();
    EXPECT_TRUE(Input::IsBackKeyDown());
}

}  // namespace
