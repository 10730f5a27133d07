// How much experience each level takes, and which rank it brings. The text gives both by ranges of levels such as
// "1-10", of which the first that fits wins; from some level on, the ranks are one title with a rising number.
//
// The text may come from a server. Setup logs what is wrong with it and leaves that out, so that every level still has
// a requirement above zero.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "shell/config/badge_list.h"
#include "shell/config/config_record.h"

namespace Solitaire {

struct RankConfig {
    void MapFields(GameCore::JsonNode& json);

    std::string title;
    std::string badge;  // a sprite's name
    std::string color;
};

struct RankExtensionConfig {
    void MapFields(GameCore::JsonNode& json);

    int fromLevel = 0;
    int stepLevel = 0;  // levels to each number
    std::string baseTitle;
    std::string badge;
    std::string color;
};

// Both ends are included.
struct LevelRange {
    int minLevel = 0;
    int maxLevel = 0;
};

struct LevelInfo : LevelRange {
    int requireXP = 0;
};

struct RankInfo : LevelRange {
    std::string title;
    Platform::Color color{0, 0, 0, 1};
    Platform::Sprite badge;  // may be empty
};

class LevelConfig final : public ConfigRecord {
public:
    // Builds the tables that the calls below read.
    void Setup(BadgeList badgeList);

    // A level outside every range takes the nearest range's. With no range at all, no experience is ever enough.
    int GetRequireXP(int level) const;

    // Nothing for a level that neither a range nor the extension covers.
    std::optional<RankInfo> GetRankInfo(int level) const;

    // For showing: such a level takes the nearest range's rank, or a blank one when there is no range at all.
    RankInfo GetNearestRankInfo(int level) const;

    std::vector<std::pair<std::string, int>> levelXPs;
    std::vector<std::pair<std::string, RankConfig>> ranks;
    RankExtensionConfig rankExtension;

private:
    void MapRecord(GameCore::JsonNode& json) override;
    RankInfo MakeRank(LevelRange range, const RankConfig& config) const;

    BadgeList _badgeList;
    std::vector<LevelInfo> _levelInfos;
    std::vector<RankInfo> _rankInfos;
};

}  // namespace Solitaire
