// The small configuration records. Their texts are in assets/config, unless RemoteConfig has newer ones.
#pragma once

#include <map>
#include <string>

#include "shell/config/config_record.h"

namespace Solitaire {

// Addresses and texts that a publisher may want to change after the release.
class AppInfos final : public ConfigRecord {
public:
    const std::string& StoreUrl() const;

    std::string appStoreUrl;
    std::string playStoreUrl;
    std::string forceUpdateVersion;  // the lowest version that may run; empty lets all run
    std::string forceUpdateTitle;
    std::string forceUpdateMessage;
    std::string forceUpdateButton;
    std::string forceUpdateUrl;        // empty for the store page
    std::string shareGameDynamicLink;  // with "#seed#"
    std::string dynamicLinkPrefix;     // taken off a received link
    std::string shareGameMessage;      // with "#seed#", "#time#" and "#link#"

private:
    void MapRecord(GameCore::JsonNode& json) override;
};

// The game server.
class APIConfig final : public ConfigRecord {
public:
    std::string domain;
    std::string apiWinnableDeals;  // a path, with "#suit#" and "#num#"
    bool enableRecordMatches = false;

private:
    void MapRecord(GameCore::JsonNode& json) override;
};

// When to ask for a rating.
class RateConfig final : public ConfigRecord {
public:
    bool enable = false;
    int minWinGame = 0;
    int minWinGameStreak = 0;
    int minTimeToShow = 0;  // seconds
    bool showAgainInNewVersion = false;

private:
    void MapRecord(GameCore::JsonNode& json) override;
};

class FreeCellXPConfig final : public ConfigRecord {
public:
    int randomGameXP = 0;

private:
    void MapRecord(GameCore::JsonNode& json) override;
};

class SpiderXPConfig final : public ConfigRecord {
public:
    // 0 for a number of suits without an entry.
    int GetRandomGameXP(int numberOfSuits) const;

    std::map<std::string, int> randomGameXPs;  // by the number of suits

private:
    void MapRecord(GameCore::JsonNode& json) override;
};

}  // namespace Solitaire
