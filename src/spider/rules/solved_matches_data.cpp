/*
 * Keeps the index of winnable deals in three lists, one for each number of suits, and their
 * solutions apart under the seed's decimal text. The seed itself tells its list, so adding,
 * finding and removing look in the same place. Reading a solution begins with the index: without
 * an entry there, the side file is not asked for.
 */
#include "spider/rules/solved_matches_data.h"

#include <algorithm>
#include <limits>

#include <fmt/core.h>

#include "platform/core/random.h"
#include "spider/rules/spider_utils.h"

namespace Solitaire::Spider {

// The seed goes by "_id" here but by "seed" in the index, so the two forms cannot be read in each
// other's place.
void SolvedMatchData::MapFields(JsonNode& json) {
    json.Field("_id", seed);
    json.Field("move", move);
    json.Field("stepToSolve", stepToSolve);
    json.Field("solveSteps", solveSteps);
}

void SolvedMatchesData::SolvedMatchInfo::MapFields(JsonNode& json) {
    json.Field("seed", seed);
    json.Field("move", move, 0, std::numeric_limits<int>::max());
    json.Field("stepToSolve", stepToSolve, 0, std::numeric_limits<int>::max());
}

void SolvedMatchesData::Add(const std::vector<SolvedMatchData>& matches) {
    for (const SolvedMatchData& match : matches) {
        // Each deal is in its list before the next is tested, so a seed that comes twice in one
        // batch is stored once, with its first solution.
        if (Has(match.seed)) continue;
        ListOf(match.seed).push_back({match.seed, match.move, match.stepToSolve});
        SaveCustom(std::to_string(match.seed), match.solveSteps);
    }
}

void SolvedMatchesData::Remove(int seed) {
    std::erase_if(ListOf(seed), [=](const SolvedMatchInfo& match) { return match.seed == seed; });
    // This runs even if the list held no such seed, so a solution without an entry is deleted too.
    DeleteCustom(std::to_string(seed));
}

int SolvedMatchesData::GetRandomSeed(int numberOfSuits) const {
    const int count = GetMatchCount(numberOfSuits);
    // The empty list is dealt with first, as there is no element to draw from it.
    return count == 0 ? -1 : GetSolvedMatchInfo(numberOfSuits)[Random::Index(count)].seed;
}

const SolvedMatchesData::Matches& SolvedMatchesData::GetSolvedMatchInfo(int numberOfSuits) const {
    return SpiderUtils::ForSuits(numberOfSuits, oneSuit, twoSuits, fourSuits);
}

std::optional<SolvedMatchData> SolvedMatchesData::GetSolvedMatchData(int seed) const {
    const SolvedMatchInfo* match = Find(seed);
    if (!match) return std::nullopt;

    std::string solveSteps = LoadCustom(std::to_string(seed));
    // A missing text makes the whole result empty, though the index entry stays and Has still
    // returns true for the seed.
    if (solveSteps.empty()) return std::nullopt;
    return SolvedMatchData{seed, match->move, match->stepToSolve, std::move(solveSteps)};
}

SolvedMatchesData::Matches& SolvedMatchesData::ListOf(int seed) {
    return SpiderUtils::ForSuits(SpiderUtils::GetNumberOfSuits(seed), oneSuit, twoSuits, fourSuits);
}

// The result points into one of the lists, so it must not be kept across an Add or Remove, which
// may move or erase the entry.
const SolvedMatchesData::SolvedMatchInfo* SolvedMatchesData::Find(int seed) const {
    const Matches& matches = GetSolvedMatchInfo(SpiderUtils::GetNumberOfSuits(seed));
    const auto match = std::ranges::find(matches, seed, &SolvedMatchInfo::seed);
    return match == matches.end() ? nullptr : &*match;
}

void SolvedMatchesData::MapRecord(JsonNode& json) {
    // A deal in the wrong list could never be found, and one that names no deal could be dealt.
    const auto deals = [&](const char* name, Matches& matches, int numberOfSuits, const char* suits) {
        const auto isDeal = [=](const SolvedMatchInfo& match) {
            return SpiderUtils::IsValidSeed(match.seed) && SpiderUtils::GetNumberOfSuits(match.seed) == numberOfSuits;
        };
        json.Field(name, matches, isDeal, fmt::format("a deal of {}", suits));
    };
    deals("oneSuit", oneSuit, 1, "one suit");
    deals("twoSuits", twoSuits, 2, "two suits");
    deals("fourSuits", fourSuits, 4, "four suits");
}

}  // namespace Solitaire::Spider
