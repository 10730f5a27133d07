/*
 * Tests the ads system from its configuration text to what the caller hears. A test usually boots
 * a text, plays the network by raising a unit's events, and compares the network's calls, the
 * trace, the log and the stored counts. The system passes events on in a later frame, so RunFrames
 * stands between an event and the check of its effect. TakeCalls and TakeTrace empty what they
 * return, so each check covers only what came since the one before, and moving one changes what
 * the next sees. The last test drives an AdmobAdapter directly, without the system around it.
 */
#include "ads/admob_adapter.h"
#include "ads/ads_rig.h"
#include "cardgame/signals.h"
#include "platform/core/application.h"
#include "platform/core/preferences.h"

namespace {

using namespace testing;
using namespace Testing;
using namespace Solitaire;

using AdsSystemTest = ScriptedAdsRig;

TEST_F(AdsSystemTest, SwitchedOffItTouchesNoNetworkAndCountsNothingThoughAHitSavesTheStore) {
    Application::SetDebugBuild(true);
    // A hit count of 1 would be met by the very first hit, so the refusal below comes from the
    // switch.
    BootWith(AdsText{.enable = false, .newGame = Condition("Placement", "hitCount", 1)});
    EXPECT_FALSE(Ads().HitAndShowInterstitial("new_game", nullptr));
    EXPECT_FALSE(Ads().CanShowRewardedVideo());
    EXPECT_THAT(network.completions, IsEmpty());
    EXPECT_EQ(Preferences::GetInt("Ads_Placement_TotalHit_new_game"), 0);
    // An empty object rather than no file: the hit saved the store without adding a key to it.
    EXPECT_EQ(Files::Read(folder / "Preferences.json"), "{}");
    EXPECT_THAT(TakeLog(Log::Level::Info), Contains(EndsWith("Enable: True\nAdapter: Not Found\n\nCan show => False")));

    // The tables decide by this whether to offer a solution.
    EXPECT_FALSE(Ads().RewardedVideoPlacementInfo("gift").value().enable);
    // An unknown id gives no value at all, while a placement that is off gives one whose enable is
    // false.
    EXPECT_FALSE(Ads().RewardedVideoPlacementInfo("other"));
}

TEST_F(AdsSystemTest, ATextThatCannotBeReadIsLoggedAndLeavesAdsOff) {
    // From no text and broken JSON to values of the wrong type, a condition with a missing or
    // unknown type, and an adapter where a condition belongs. One bad value spoils the whole text:
    // in "10, 4e7" the 10 is fine, but 4e7 seconds is more than a year's 31,536,000.
    const std::optional<std::string> texts[] = {
        std::nullopt,
        "",
        "null",
        R"({"enable": tru)",
        AdsText{.retries = R"("soon")"},
        AdsText{.global = R"({"enable": true})"},
        AdsText{.global = R"({"$type": "GameCore.MoonCondition"})"},
        AdsText{.newGame = Adapter("B")},
        // Times and counts below zero, or longer than a year.
        AdsText{.delay = 1e30},
        AdsText{.delay = -1},
        AdsText{.retries = "10, 4e7"},
        AdsText{.global = Condition("Pacing", "minutesPerAd", -10)},
        AdsText{.global = Condition("FTUE", "preventInHours", 10'000'000)},
        AdsText{.newGame = Condition("Placement", "hitCount", -1)},
    };
    for (const auto& text : texts) {
        SCOPED_TRACE(text.value_or("no text"));
        // Removes the system of the previous text, so that the checks meet the one made from this
        // text.
        Locator<IAdsSystem>::Set({});
        BootWith(text);
        // Each turn and each deal asks for its ad, and the log hears no more of it.
        EXPECT_FALSE(Ads().HitAndShowInterstitial("end_turn", nullptr));
        EXPECT_FALSE(Ads().HitAndShowInterstitial("end_turn", nullptr));
        EXPECT_FALSE(Ads().HitAndShowInterstitial("new_game", nullptr));
        EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre(HasSubstr("ads stay off")));
        EXPECT_FALSE(Ads().CanShowRewardedVideo());
        EXPECT_THAT(network.completions, IsEmpty());
    }
}

TEST_F(AdsSystemTest, EachAdapterLoadsOnceWhenTheDelayIsOverAndItsNetworkHasAnswered) {
    BootWith(AdsText{.delay = 2, .adapters = Adapter("A") + "," + Adapter("B")});
    // Completions stand in the order of the adapters, so 1 is B. It answers at once but must wait
    // out the delay: nothing after 1.9 seconds, its loads after 2.1.
    network.completions.at(1)();
    RunSeconds(1.9);
    EXPECT_THAT(network.TakeCalls(), IsEmpty());
    RunSeconds(0.2);
    EXPECT_THAT(network.TakeCalls(), ElementsAre("load B inter", "load B reward"));

    RunSeconds(10);
    // A answers long after the delay, so its loads follow without a new wait; B is not in the list
    // again, as it has already loaded.
    network.completions.at(0)();
    RunSeconds(0.6);
    EXPECT_THAT(network.TakeCalls(), ElementsAre("load A inter", "load A reward"));
}

TEST_F(AdsSystemTest, TheFirstReadyAdapterShowsAndThoseThatAreOffOrBrokenAreLeftOut) {
    // Hits the first Initialize, that of the adapter "Broken".
    network.isBroken = true;
    StartLoaded({.adapters = fmt::format("{}, null, {}, {}, {}", Adapter("Broken"), Adapter("Off", false), Adapter("A"),
                                         Adapter("B"))});
    // The exception is noted and does not keep the adapters after it from starting.
    EXPECT_THAT(TakeExceptions(), ElementsAre("broken network"));
    EXPECT_THAT(TakeLog(Log::Level::Info), Contains("[Ads] Adapter AdmobAdapter is found").Times(3));

    // Each show uses up one ad and none is closed or reloaded in between: A serves the first call,
    // B the second, and nothing is left for the third.
    for (const bool isShown : {true, true, false})
        EXPECT_EQ(Ads().HitAndShowInterstitial("new_game", nullptr), isShown);
    EXPECT_THAT(network.TakeCalls(), ElementsAre("show A inter", "show B inter"));
}

TEST_F(AdsSystemTest, AFailedLoadIsRetriedAfterEachIntervalAndASuccessRestoresThemAll) {
    Start(AdsText{.retries = "1, 3"});
    network.TakeCalls();
    const auto secondsToRetry = [&](const std::string& unit) -> std::optional<int> {
        network.units.at(unit).events.onFailedToLoad("no fill");
        // The half second puts the checks between whole seconds, at 0.5, 1.5, 2.5 and so on. A
        // retry after 3 seconds is missed at 2.5 and found at 3.5, where the count is 3.
        RunSeconds(0.5);
        for (int seconds = 0; seconds < 10; ++seconds, RunSeconds(1)) {
            if (network.TakeCalls() == Lines{"load " + unit}) return seconds;
        }
        return std::nullopt;
    };

    for (const char* unit : {"A inter", "A reward"}) {
        SCOPED_TRACE(unit);
        EXPECT_EQ(secondsToRetry(unit), 1);
        // The success starts the intervals over, so the next failure waits 1 second again and not
        // 3. After the 3 the list is used up, and a further failure brings no retry.
        network.units.at(unit).Load();
        EXPECT_EQ(secondsToRetry(unit), 1);
        EXPECT_EQ(secondsToRetry(unit), 3);
        EXPECT_EQ(secondsToRetry(unit), std::nullopt);
    }
    EXPECT_THAT(TakeLog(Log::Level::Info), Contains("no fill").Times(4));
}

TEST_F(AdsSystemTest, RemoveAdsStopsInterstitialsOnly) {
    StartLoaded({});
    // Set while the system runs and with both ads loaded, so it is the key that stops the two
    // interstitial calls.
    Preferences::SetInt("Ads_RemoveAdsKey", 1);
    EXPECT_FALSE(Ads().HitAndShowInterstitial("new_game", nullptr));
    Ads().ShowInterstitial("new_game", nullptr);
    Ads().ShowRewardedVideo(nullptr);
    EXPECT_THAT(network.TakeCalls(), ElementsAre("show A reward"));

    // The key is still set at this second boot, so the interstitial is not even loaded.
    Start(AdsText{});
    EXPECT_THAT(network.TakeCalls(), ElementsAre("load A reward"));
}

TEST_F(AdsSystemTest, APlacementThatIsUnknownOrOffShowsNothing) {
    StartLoaded({});
    EXPECT_FALSE(Ads().HitAndShowInterstitial("unused", nullptr));
    // The two kinds of placement are looked up apart: "gift" is a rewarded one and unknown here,
    // as "new_game" is to the rewarded call below. "unused" is known but off, and so logs no
    // error.
    EXPECT_FALSE(Ads().HitAndShowInterstitial("gift", nullptr));
    Ads().ShowInterstitial("x", nullptr);
    Ads().ShowRewardedVideo("new_game", nullptr);
    EXPECT_THAT(network.TakeCalls(), IsEmpty());
    EXPECT_THAT(TakeLog(Log::Level::Error),
                ElementsAre("[Ads] Placement gift can not be found", "[Ads] Placement x can not be found",
                            "[Ads] Placement new_game can not be found"));
}

TEST_F(AdsSystemTest, TheCallerHearsOfItsInterstitialAfterTheConditionsAndTheNextOneLoadsAtOnce) {
    StartLoaded({.global = Condition("Capping", "maxAdsPerDay", 9)});
    const auto ear = InterstitialEar();
    // Runs inside the closing callback, so the day's count must already be stored when the caller
    // hears of it.
    ear->OnAdClosed.Add([](const AdCallbackData&) { EXPECT_EQ(Preferences::GetInt("Ads_TotalAdsToday"), 1); });
    ASSERT_TRUE(Ads().HitAndShowInterstitial("end_turn", ear));

    Interstitial().events.onOpening();
    Interstitial().events.onLeavingApplication();
    Interstitial().events.onClosed();
    // Raising the events has not reached the caller yet; that takes the frames below.
    EXPECT_THAT(trace, IsEmpty());
    RunFrames();
    EXPECT_THAT(network.TakeCalls(), ElementsAre("show A inter", "load A inter"));
    // This failure belongs to the ad loaded after the closing, yet it is still reported to the
    // caller of the last show, under its placement.
    Interstitial().events.onFailedToLoad("no fill");
    RunFrames();
    EXPECT_THAT(trace, ElementsAre("shown at end_turn by A", "clicked at end_turn by A", "closed at end_turn by A",
                                   "failed to load at end_turn by A"));
    EXPECT_THAT(TakeLog(Log::Level::Info), Contains("[Ads, A] OnInterstitialAdClicked"));
}

TEST_F(AdsSystemTest, ARewardedAdEndsInItsRewardOrElseIsCanceled) {
    StartLoaded({});
    Ads().ShowRewardedVideo("gift", RewardedEar());
    Ads().ShowRewardedVideo(nullptr);  // none is ready, so the first caller keeps its place
    Rewarded().events.onOpening();
    // The reward comes before the closing, so the closing is not followed by "canceled"; the
    // second ad below earns none and is.
    Rewarded().events.onEarnedReward();
    CloseAndReload(Rewarded());
    EXPECT_THAT(TakeTrace(), ElementsAre("shown at gift by A", "earned 2.5 'gem' at gift by A", "closed at gift by A",
                                         "loaded at gift by A"));

    // Without a placement the events carry the name "default". The new ear takes the first one's
    // place, or each note would appear twice.
    Ads().ShowRewardedVideo(RewardedEar());
    Rewarded().events.onFailedToShow();
    CloseAndReload(Rewarded());
    EXPECT_THAT(TakeTrace(), ElementsAre("failed to show at default by A", "closed at default by A",
                                         "canceled at default by A", "loaded at default by A"));
}

TEST_F(AdsSystemTest, AHandlerMayShowTheNextAdAndEventsMayOutliveTheSystem) {
    StartLoaded({.adapters = Adapter("A") + "," + Adapter("B")});
    auto ear = RewardedEar();
    ear->OnAdCompleted.Add([](const RewardAdCallbackData&) { Ads().ShowRewardedVideo(nullptr); });
    // The test gives its own reference away, so the record whose handler is running is no longer
    // held here when that handler replaces it with null.
    Ads().ShowRewardedVideo(std::move(ear));
    Rewarded().events.onEarnedReward();
    RunFrames();
    EXPECT_THAT(network.TakeCalls(), ElementsAre("show A reward", "show B reward"));

    // The network's units still hold the events after the system is gone; raising them must do
    // nothing.
    Locator<IAdsSystem>::Set({});
    Rewarded().events.onEarnedReward();
    Rewarded().events.onClosed();
    RunFrames();
    EXPECT_THAT(network.TakeCalls(), IsEmpty());
}

TEST_F(AdsSystemTest, NewGamesAndTurnsHitTheirPlacementsLateInTheFrame) {
    StartLoaded({.newGame = Condition("Placement", "hitCount", 9), .endTurn = Condition("Placement", "hitCount", 2)});
    std::make_shared<InitAdsListenerJob>()->Run();
    // One hit of the nine that new_game needs shows nothing but is counted; the second
    // EndTurnSignal meets the two of end_turn, so one ad is shown.
    SignalHub::Fire<NewGameSignal>();
    SignalHub::Fire<EndTurnSignal>();
    SignalHub::Fire<EndTurnSignal>();
    EXPECT_THAT(network.TakeCalls(), IsEmpty());
    RunFrames();
    EXPECT_THAT(network.TakeCalls(), ElementsAre("show A inter"));
    EXPECT_EQ(Preferences::GetInt("Ads_Placement_TotalHit_new_game"), 1);
}

TEST_F(AdsSystemTest, TheAdapterUsesItsPlatformsIdsAndRefusesWhatItIsNotReadyFor) {
    AdmobAdapter adapter;
    // The iOS part has no rewarded id and android has one, so a mix-up of the platforms would show
    // in the calls.
    FromJson(R"({"iOS": {"interstitialId": "i", "testDeviceIds": ["phone", "tablet"]},
                 "android": {"interstitialId": "a", "rewardedVideoId": "r"}})",
             adapter);
    Application::SetRunningOn(Application::PlatformId::IOS);
    adapter.Init();
    // Comes before the network has answered, so it is refused although the id "i" is there; the
    // same call after the answer loads.
    adapter.LoadInterstitial();
    network.completions.at(0)();
    RunFrames();
    adapter.LoadRewardedVideo();
    adapter.LoadInterstitial();

    EXPECT_THAT(network.TakeCalls(), ElementsAre("load i for phone for tablet"));
    EXPECT_THAT(TakeLog(Log::Level::Info),
                ElementsAre("[Ads, Admob] Initialize", "[Ads, Admob] Interstitial id is invalid: i",
                            "[Ads, Admob] Initialize Completed!",
                            "[Ads, Admob] Reward id is invalid: ", "[Ads, Admob] Load Interstitial: i"));
    // The interstitial was asked for but never arrived, and the rewarded ad was not even
    // requested; both shows throw and do not reach the network.
    const auto isRefused = ThrowsText("[Ads, Admob] is not ready, something must wrong!");
    EXPECT_THAT([&] { adapter.ShowInterstitial(); }, isRefused);
    EXPECT_THAT([&] { adapter.ShowRewardedVideo(); }, isRefused);
}

}  // namespace
