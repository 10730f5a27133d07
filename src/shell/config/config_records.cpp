/*
 * Each MapRecord ties the member names of a configuration text to the fields of its record, with
 * bounds for the numbers. The two lookups choose a value by platform or by number of suits.
 */
#include "shell/config/config_records.h"

#include "platform/core/application.h"

namespace Solitaire {

using GameCore::JsonNode;

const std::string& AppInfos::StoreUrl() const {
    // Every platform other than iOS gets the Play Store address. The reference points into this
    // record and is valid only as long as it is.
    return Application::RunningOn() == Application::PlatformId::IOS ? appStoreUrl : playStoreUrl;
}

void AppInfos::MapRecord(JsonNode& json) {
    json.Field("appStoreUrl", appStoreUrl);
    json.Field("playStoreUrl", playStoreUrl);
    json.Field("forceUpdateVersion", forceUpdateVersion);
    json.Field("forceUpdateTitle", forceUpdateTitle);
    json.Field("forceUpdateMessage", forceUpdateMessage);
    json.Field("forceUpdateButton", forceUpdateButton);
    json.Field("forceUpdateUrl", forceUpdateUrl);
    json.Field("shareGameDynamicLink", shareGameDynamicLink);
    // InitFirebaseDynamicLinkJob removes this text from each link before parsing it.
    json.Field("dynamicLinkPrefix", dynamicLinkPrefix);
    json.Field("shareGameMessage", shareGameMessage);
}

void APIConfig::MapRecord(JsonNode& json) {
    json.Field("domain", domain);
    json.Field("apiWinnableDeals", apiWinnableDeals);
    json.Field("enableRecordMatches", enableRecordMatches);
}

void RateConfig::MapRecord(JsonNode& json) {
    json.Field("enable", enable);
    json.Field("minWinGame", minWinGame, 0, Configured::kMostCount);
    json.Field("minWinGameStreak", minWinGameStreak, 0, Configured::kMostCount);
    // In seconds, with 366 days, or 31622400, as the upper bound.
    json.Field("minTimeToShow", minTimeToShow, 0, Configured::kMostSeconds);
    json.Field("showAgainInNewVersion", showAgainInNewVersion);
}

void FreeCellXPConfig::MapRecord(JsonNode& json) {
    json.Field("randomGameXP", randomGameXP, 0, Configured::kMostCount);
}

int SpiderXPConfig::GetRandomGameXP(int numberOfSuits) const {
    // The keys are JSON member names, hence text: 2 suits look for "2", and an entry written "02"
    // would not be found. A number without an entry earns 0.
    const auto entry = randomGameXPs.find(std::to_string(numberOfSuits));
    return entry != randomGameXPs.end() ? entry->second : 0;
}

void SpiderXPConfig::MapRecord(JsonNode& json) {
    ReadEntries(json, "randomGameXPs", randomGameXPs, 0, Configured::kMostCount);
}

}  // namespace Solitaire
