/*
 * Decides from stored counts and times whether an interstitial may be shown now. Init hooks
 * handlers to the closing of ads, and these write the preferences that IsQualified reads later, so
 * it is a closed ad, not a requested one, that uses up the daily cap or restarts the gap. Init has
 * to come before the first question, since it also sets the start times and the placement's id.
 * Only PlacementCondition changes a count when asked.
 */
#include "ads/conditions.h"

#include <cstdint>
#include <limits>

#include <fmt/core.h>

#include "ads/date_time_ext.h"
#include "platform/core/preferences.h"
#include "shell/config/config_record.h"

namespace GameCore {
namespace {

using DateTimeExt::WholeSinceEpoch;
using namespace Solitaire::Configured;
using std::chrono::days, std::chrono::hours, std::chrono::minutes;

// Written when the condition is initialised, not when an ad is shown: it is the day to which the
// total belongs.
constexpr const char* kLastShownDate = "Ads_LastShownDate";
constexpr const char* kTotalAdsToday = "Ads_TotalAdsToday";
constexpr const char* kLastShowTime = "Ads_LastShowTime";
constexpr const char* kFirstLoginTime = "Ads_FirstLoginTime";
// Marks a missing entry. Days and hours counted since 1970 are not negative, so a stored one is
// not mistaken for it.
constexpr int kNever = -1;

AdEvent& InterstitialClosed(const ICondition::InitData& data) {
    return std::any_cast<AdInterCallback*>(data.at(ICondition::kInterstitialCallback))->OnAdClosed;
}

AdEvent& RewardedVideoClosed(const ICondition::InitData& data) {
    return std::any_cast<AdRewardCallback*>(data.at(ICondition::kRewardedVideoCallback))->OnAdClosed;
}

int NextCount(const std::string& key) {
    const int count = Preferences::GetInt(key);
    // Stays at the largest int, as adding one there would overflow.
    return count < std::numeric_limits<int>::max() ? count + 1 : count;
}

void CountTowardsCap(const AdCallbackData&) {
    Preferences::SetInt(kTotalAdsToday, NextCount(kTotalAdsToday));
}

void RestartGap(const AdCallbackData&) {
    Preferences::SetInt(kLastShowTime, WholeSinceEpoch<minutes>());
}

int64_t HoursSinceFirstLogin() {
    // Widened before subtracting, so that the difference cannot overflow an int.
    return int64_t{WholeSinceEpoch<hours>()} - Preferences::GetInt(kFirstLoginTime, kNever);
}

}  // namespace

void CappingCondition::Init(const InitData& data) {
    const int today = WholeSinceEpoch<days>();
    // Without a stored day the comparison fails too, so a first start also begins from a total of
    // 0.
    if (today != Preferences::GetInt(kLastShownDate, kNever)) {
        Preferences::SetInt(kLastShownDate, today);
        Preferences::SetInt(kTotalAdsToday, 0);
    }

    // All caps read the one total, so an ad must count once however many of them there are.
    AdEvent& closed = InterstitialClosed(data);
    closed.Remove(&CountTowardsCap);
    closed.Add(&CountTowardsCap);
}

bool CappingCondition::IsQualified(bool /*dryRun*/) {
    // With a cap of 3, totals of 0, 1 and 2 pass and 3 does not; a cap of 0 lets nothing through.
    return Preferences::GetInt(kTotalAdsToday) < maxAdsPerDay;
}

std::string CappingCondition::Info() {
    return fmt::format("CappingCondition ({}): totalAdsToday ({}), maxAdsPerDay ({})", FlagText(IsQualified(true)),
                       Preferences::GetInt(kTotalAdsToday), maxAdsPerDay);
}

void CappingCondition::MapFields(JsonNode& json) {
    ICondition::MapFields(json);
    json.Field("maxAdsPerDay", maxAdsPerDay, 0, kMostCount);
}

void PacingCondition::Init(const InitData& data) {
    // Needs no removal first, unlike the daily count: several pacing conditions would only write
    // the same time again.
    InterstitialClosed(data).Add(&RestartGap);
    RewardedVideoClosed(data).Add(&RestartGap);
}

bool PacingCondition::IsQualified(bool /*dryRun*/) {
    // The stored time is cut to whole minutes, but the present one keeps its fraction. An ad
    // closed at minute 100.9 is stored as 100, so with minutesPerAd at 2 the next may come just
    // after 102.0.
    return DateTimeExt::TimeSinceEpoch() - minutes(Preferences::GetInt(kLastShowTime)) > minutes(minutesPerAd);
}

std::string PacingCondition::Info() {
    return fmt::format("PacingCondition ({}): lastShowTime ({}), currentTime ({}), minutesPerAd ({})",
                       FlagText(IsQualified(true)), Preferences::GetInt(kLastShowTime), WholeSinceEpoch<minutes>(),
                       minutesPerAd);
}

void PacingCondition::MapFields(JsonNode& json) {
    ICondition::MapFields(json);
    json.Field("minutesPerAd", minutesPerAd, 0, kMostMinutes);
}

void FTUECondition::Init(const InitData& /*data*/) {
    // Written once and then left alone, or each start would begin the wait anew.
    if (Preferences::GetInt(kFirstLoginTime, kNever) == kNever) {
        Preferences::SetInt(kFirstLoginTime, WholeSinceEpoch<hours>());
    }
}

bool FTUECondition::IsQualified(bool /*dryRun*/) {
    // Both times are whole hours: a first start at 10:59 counts as hour 10, so a wait of 2 is over
    // at 12:00.
    return HoursSinceFirstLogin() >= preventInHours;
}

std::string FTUECondition::Info() {
    return fmt::format("FTUECondition ({}): firstLoginTime ({}), playTime ({}), preventInHours ({})",
                       FlagText(IsQualified(true)), Preferences::GetInt(kFirstLoginTime, kNever),
                       HoursSinceFirstLogin(), preventInHours);
}

void FTUECondition::MapFields(JsonNode& json) {
    ICondition::MapFields(json);
    json.Field("preventInHours", preventInHours, 0, kMostHours);
}

void PlacementCondition::Init(const InitData& data) {
    const bool isGlobal = !data.contains(kPlacementId);
    // Has to be set before CountKey is used, because the id is part of the key.
    if (!isGlobal) placementId = std::any_cast<std::string>(data.at(kPlacementId));

    const auto restartCount = [this, isGlobal](const AdCallbackData& ad) {
        if (isGlobal || ad.placementId == placementId) Preferences::SetInt(CountKey(), 0);
    };
    InterstitialClosed(data).Add({this, restartCount});
}

bool PlacementCondition::IsQualified(bool dryRun) {
    // Counts the present request before comparing: with hitCount 3 and 2 stored, this one passes.
    // A dry run gets the same answer but stores nothing. The count goes on rising until an ad
    // closes, so a request that passed without an ad leaves the next one qualified.
    const int count = NextCount(CountKey());
    if (!dryRun) Preferences::SetInt(CountKey(), count);
    return count >= hitCount;
}

std::string PlacementCondition::Info() {
    // The stored count as it is, since a counting hit has already added itself; a dry run of
    // IsQualified would be one ahead.
    const int count = Preferences::GetInt(CountKey());
    return fmt::format("PlacementCondition ({}): id ({}), count ({}), hitCount ({})", FlagText(count >= hitCount),
                       placementId, count, hitCount);
}

void PlacementCondition::MapFields(JsonNode& json) {
    ICondition::MapFields(json);
    json.Field("hitCount", hitCount, 0, kMostCount);
}

void SessionTimeCondition::Init(const InitData& /*data*/) {
    // Kept in the object and not in the preferences, so each start of the game begins a new wait.
    startupTime = WholeSinceEpoch<minutes>();
}

bool SessionTimeCondition::IsQualified(bool /*dryRun*/) {
    return WholeSinceEpoch<minutes>() - startupTime >= preventMinutes;
}

std::string SessionTimeCondition::Info() {
    return fmt::format("SessionTimeCondition ({}): startupTime ({}), preventMinutes ({}))",
                       FlagText(IsQualified(false)), startupTime, preventMinutes);
}

void SessionTimeCondition::MapFields(JsonNode& json) {
    ICondition::MapFields(json);
    json.Field("preventMinutes", preventMinutes, 0, kMostMinutes);
}

}  // namespace GameCore
