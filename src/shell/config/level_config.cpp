/*
 * Turns the textual level ranges of a configuration into lookup tables and answers questions about
 * levels from them. MapRecord fills the raw fields, Setup parses them into _levelInfos and
 * _rankInfos, and the getters read those tables, so Setup has to run after the fields are read and
 * again whenever levelXPs or ranks change. rankExtension has no table: GetRankInfo reads it
 * directly on each call.
 */
#include "shell/config/level_config.h"

#include <algorithm>
#include <limits>

#include "platform/core/log.h"
#include "platform/core/strings.h"

namespace Solitaire {
namespace {

// "1-10" becomes 1 and 10, both included, and "7-7" covers a single level. A lone "7" has no
// second part and "10-1" runs backwards, so both are logged and dropped.
std::optional<LevelRange> ParseRange(std::string_view text) {
    if (const auto ends = Strings::Split(text, '-'); ends.size() >= 2) {
        const auto minLevel = Strings::ParseInt(ends[0]);
        const auto maxLevel = Strings::ParseInt(ends[1]);
        if (minLevel && maxLevel && *minLevel <= *maxLevel) return LevelRange{*minLevel, *maxLevel};
    }
    Log::Warning("[Level] Ignoring \"{}\": expected a range such as 1-10", text);
    return std::nullopt;
}

// 0 inside the range.
int64_t Distance(const LevelRange& range, int64_t level) {
    // The level is 64 bits wide, so neither subtraction can overflow. For the range 1-10, level 13
    // gives the largest of -12, 3 and 0, which is 3.
    return std::max<int64_t>({range.minLevel - level, level - range.maxLevel, 0});
}

// The first of those that are equally near, or null when there is none.
template <class Info>
const Info* Nearest(const std::vector<Info>& infos, int level) {
    const auto nearest = std::ranges::min_element(infos, {}, [=](const Info& info) { return Distance(info, level); });
    return nearest != infos.end() ? &*nearest : nullptr;
}

}  // namespace

void RankConfig::MapFields(GameCore::JsonNode& json) {
    json.Field("title", title);
    json.Field("badge", badge);
    json.Field("color", color);
}

void RankExtensionConfig::MapFields(GameCore::JsonNode& json) {
    json.Field("fromLevel", fromLevel);
    json.Field("stepLevel", stepLevel);
    json.Field("baseTitle", baseTitle);
    json.Field("badge", badge);
    json.Field("color", color);
}

void LevelConfig::MapRecord(GameCore::JsonNode& json) {
    ReadEntries(json, "levelXPs", levelXPs);
    ReadEntries(json, "ranks", ranks);
    json.Field("rankExtension", rankExtension);
}

void LevelConfig::Setup(BadgeList badgeList) {
    // The badge list has to be stored before the ranks are built, because MakeRank looks badges up
    // in it. Clearing the tables lets Setup run again without doubling their entries.
    _badgeList = std::move(badgeList);
    _levelInfos.clear();
    _rankInfos.clear();

    for (const auto& [levels, requireXP] : levelXPs) {
        if (requireXP < 1) {
            Log::Warning("[Level] Ignoring \"{}\": expected a requirement of 1 or more", levels);
        } else if (const auto range = ParseRange(levels)) {
            _levelInfos.push_back({*range, requireXP});
        }
    }
    for (const auto& [levels, rank] : ranks) {
        if (const auto range = ParseRange(levels)) _rankInfos.push_back(MakeRank(*range, rank));
    }

    if (_levelInfos.empty()) Log::Warning("[Level] There are no levelXPs");
    if (_rankInfos.empty()) Log::Warning("[Level] There are no ranks");
    if (rankExtension.stepLevel < 1) Log::Warning("[Level] Ignoring rankExtension: expected a stepLevel of 1 or more");
}

int LevelConfig::GetRequireXP(int level) const {
    // With the ranges 1-10 and 11-20, level 25 is 15 and 5 away, so it takes the requirement of
    // 11-20.
    const LevelInfo* info = Nearest(_levelInfos, level);
    return info ? info->requireXP : std::numeric_limits<int>::max();
}

std::optional<RankInfo> LevelConfig::GetRankInfo(int level) const {
    if (const auto& [fromLevel, stepLevel, baseTitle, badge, color] = rankExtension;
        level >= fromLevel && stepLevel >= 1) {
        // The extension is tried before the ranges and so wins where they overlap. With fromLevel
        // 101 and stepLevel 10, levels 101 to 110 get number 1 and level 111 gets 2. The check on
        // stepLevel above also keeps this division from dividing by zero.
        const int64_t number = (int64_t{level} - fromLevel) / stepLevel + 1;
        return MakeRank({}, {fmt::format("{} {}", baseTitle, number), badge, color});
    }
    const RankInfo* rank = Nearest(_rankInfos, level);
    // Nearest returns a rank even for a level in a gap or past the last range, so a distance above
    // zero has to be turned away here.
    if (!rank || Distance(*rank, level) > 0) return std::nullopt;
    return *rank;
}

RankInfo LevelConfig::GetNearestRankInfo(int level) const {
    const RankInfo* nearest = Nearest(_rankInfos, level);
    return GetRankInfo(level).value_or(nearest ? *nearest : RankInfo());
}

RankInfo LevelConfig::MakeRank(LevelRange range, const RankConfig& config) const {
    RankInfo rank{range, config.title};
    // A color that can't be parsed leaves the opaque black that RankInfo starts with.
    rank.color = Platform::ParseHtmlColor(config.color).value_or(rank.color);
    rank.badge = _badgeList.Find(config.badge);
    return rank;
}

}  // namespace Solitaire
