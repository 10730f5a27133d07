/*
 * Checks which hits on a placement bring an interstitial under the conditions in a test's ads
 * config, with scripted ads and a frozen clock. A test writes its conditions into an AdsText,
 * starts the ads on it, then plays hits and compares the string of letters that comes back. Counts
 * and dates live in the preferences, so a restart reads them again before it starts the ads.
 * Global conditions and a placement's own must both agree before an ad comes.
 */
#include <climits>

#include "ads/ads_rig.h"
#include "platform/core/application.h"
#include "platform/core/preferences.h"

namespace {

using namespace testing;
using namespace Testing;

constexpr int kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;
// Midnight of day 20,000 since 1970, so 1,728,000,000 s: a day starts exactly here, and one day
// later the saved date must read 20'001.
constexpr int64_t kMidnight = 20'000LL * kDay;

struct ConditionsTest : ScriptedAdsRig {
    ConditionsTest() { Clock::Freeze(kMidnight); }

    // A dry run: it asks the same question as a real hit but leaves the hit uncounted, so it can
    // stand between counted hits without shifting them.
    static bool WouldShow(const std::string& placement = "new_game") { return Ads().HitInterstitial(placement, true); }

    // One letter a hit: 'A' where an ad came, which the player then closes.
    std::string Play(const std::string& placement, int hits) {
        std::string ads;
        for (int i = 0; i < hits; ++i) {
            const bool isShown = Ads().HitAndShowInterstitial(placement, nullptr);
            // Closing brings the next ad in, so a later '-' means that a condition refused and not
            // that no ad was loaded.
            if (isShown) CloseAndReload(Interstitial());
            ads += isShown ? 'A' : '-';
        }
        return ads;
    }

    void WatchRewarded() {
        Ads().ShowRewardedVideo(nullptr);
        CloseAndReload(Rewarded());
    }

    // The clock is set before the start, since the day, the first hour and the session's start are
    // taken from it.
    void RestartAt(int64_t unixSeconds, const AdsText& text) {
        Preferences::Load();
        Clock::Freeze(unixSeconds);
        StartLoaded(text);
    }
};

TEST_F(ConditionsTest, TheDailyCapSurvivesRestartsAndLiftsAtTheFirstStartOfAnotherDay) {
    const AdsText text{.global = Condition("Capping", "maxAdsPerDay", 2)};
    StartLoaded(text);
    // The rewarded ad does not use up the cap of 2: both interstitials below still come.
    WatchRewarded();
    EXPECT_EQ(Play("new_game", 1), "A");
    EXPECT_EQ(Play("end_turn", 2), "A-");

    RestartAt(kMidnight + kDay - kMinute, text);
    EXPECT_FALSE(WouldShow());
    // It is now 00:59 of the next day, yet the cap holds, as the running session does not notice
    // the new date.
    Clock::Advance(kHour);
    EXPECT_FALSE(WouldShow());

    RestartAt(kMidnight + kDay, text);
    EXPECT_EQ(Play("new_game", 3), "AA-");
    EXPECT_EQ(Preferences::GetInt("Ads_LastShownDate"), 20'001);
}

TEST_F(ConditionsTest, SeveralCapsCountAnAdOnce) {
    StartLoaded(
        {.global = Condition("Capping", "maxAdsPerDay", 4), .endTurn = Condition("Capping", "maxAdsPerDay", 2)});
    // Two ads fill the placement's cap of 2 and leave 2 of the global 4. Were an ad counted once
    // per cap, this would already end as "A--".
    EXPECT_EQ(Play("end_turn", 3), "AA-");
    EXPECT_EQ(Play("new_game", 3), "AA-");
}

TEST_F(ConditionsTest, ThePauseAfterEitherKindOfAdLastsAHairLongerThanItsMinutes) {
    StartLoaded({.global = Condition("Pacing", "minutesPerAd", 3)});
    EXPECT_EQ(Play("new_game", 2), "A-");

    // Exactly 180 s is still too soon: the time since the ad must exceed the minutes, not just
    // equal them.
    Clock::Freeze(kMidnight + 3 * kMinute);
    EXPECT_FALSE(WouldShow());
    Clock::Advance(0.01);
    EXPECT_TRUE(WouldShow());

    WatchRewarded();
    EXPECT_FALSE(WouldShow());
}

TEST_F(ConditionsTest, ANewPlayersHoursRunFromTheFirstStartAndASessionsMinutesFromEachStart) {
    const AdsText text{.newGame = Condition("FTUE", "preventInHours", 2),
                       .endTurn = Condition("SessionTime", "preventMinutes", 5)};
    // Hours are compared as whole hours of the clock. This start at 00:30 falls in hour 480000, so
    // two hours are up as the clock comes to 02:00, not 02:30.
    RestartAt(kMidnight + 30 * kMinute, text);
    Clock::Freeze(kMidnight + 35 * kMinute - 1);
    EXPECT_EQ(Play("end_turn", 1), "-");
    Clock::Advance(1);
    EXPECT_TRUE(WouldShow("end_turn"));

    RestartAt(kMidnight + 2 * kHour - 2, text);
    EXPECT_FALSE(WouldShow("new_game"));
    Clock::Advance(1);
    EXPECT_TRUE(WouldShow("new_game"));
    EXPECT_FALSE(WouldShow("end_turn"));
}

TEST_F(ConditionsTest, EachPlacementCountsItsOwnHitsFromItsOwnLastAd) {
    StartLoaded({.newGame = Condition("Placement", "hitCount", 3), .endTurn = Condition("Placement", "hitCount", 2)});
    EXPECT_EQ(Play("new_game", 2), "--");
    EXPECT_EQ(Play("end_turn", 4), "-A-A");
    WatchRewarded();
    // Two hits were kept from before, so the first here is the third. The end_turn ads and the
    // rewarded one did not reset them; new_game's own ad does.
    EXPECT_EQ(Play("new_game", 4), "A--A");

    // One more hit on the largest int must still bring the ad rather than wrap to a negative
    // count, and that ad starts the count anew.
    Preferences::SetInt("Ads_Placement_TotalHit_end_turn", INT_MAX);
    EXPECT_EQ(Play("end_turn", 2), "A-");
}

TEST_F(ConditionsTest, AGlobalHitCountTakesAllPlacementsForOne) {
    StartLoaded({.global = Condition("Placement", "hitCount", 3)});
    EXPECT_EQ(Play("new_game", 2), "--");
    EXPECT_EQ(Play("end_turn", 2), "A-");
    EXPECT_EQ(Play("new_game", 2), "-A");
}

TEST_F(ConditionsTest, RefusedHitsAreCountedAndSavedButDryRunsAreNot) {
    StartLoaded(
        {.global = Condition("SessionTime", "preventMinutes", 1), .newGame = Condition("Placement", "hitCount", 3)});
    EXPECT_FALSE(WouldShow());
    EXPECT_THAT(Files::List(folder), IsEmpty());

    EXPECT_EQ(Play("new_game", 4), "----");
    EXPECT_EQ(Files::Read(folder / "Preferences.json"), R"({"Ads_Placement_TotalHit_new_game":4})");
    Clock::Advance(kMinute);
    // The fifth hit shows although hitCount is 3: the count has to reach the number, not match it,
    // and refused hits went on adding to it.
    EXPECT_EQ(Play("new_game", 2), "A-");
}

TEST_F(ConditionsTest, ADebugBuildReportsEveryEnabledConditionOfAHit) {
    StartLoaded(
        {.global = fmt::format("{}, null, {}, {}, {}", Condition("Capping", "maxAdsPerDay", 5),
                               Condition("Capping", "maxAdsPerDay", 0, false), Condition("Pacing", "minutesPerAd", 3),
                               Condition("FTUE", "preventInHours", 2)),
         .newGame = Condition("Placement", "hitCount", 2) + "," + Condition("SessionTime", "preventMinutes", 7)});
    Clock::Advance(kHour);
    TakeLog(Log::Level::Info);
    Play("end_turn", 1);
    Application::SetDebugBuild(true);
    Play("new_game", 1);
    // Neither the null nor the disabled cap appears, and the list goes on past the first False.
    // Times are in each condition's own unit: 1,728,003,600 s is minute 28800060, and the first
    // start is hour 480000. The end_turn hit, made before the debug switch, left no lines.
    EXPECT_THAT(TakeLog(Log::Level::Info), ElementsAre(R"([Ads] Hit interstitial: new_game
AdsConfig Enable: True
IsRemoveAds: False
Placement Enable: True
CappingCondition (True): totalAdsToday (0), maxAdsPerDay (5)
PacingCondition (True): lastShowTime (0), currentTime (28800060), minutesPerAd (3)
FTUECondition (False): firstLoginTime (480000), playTime (1), preventInHours (2)
PlacementCondition (False): id (new_game), count (1), hitCount (2)
SessionTimeCondition (True): startupTime (28800000), preventMinutes (7))
Adapter: A

Can show => False)"));
}

}  // namespace
