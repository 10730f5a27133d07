/*
 * Names the saved fields of the statistics and picks the set for a number of suits or a seed, by
 * reference, so a caller's changes land in the record itself.
 */
#include "spider/rules/statistics_data.h"

#include "spider/rules/spider_utils.h"

namespace Solitaire::Spider {

void StatisticsSuit::MapFields(JsonNode& json) {
    MapFigures(json);
    json.Field("highScore", highScore, 0, CardGameData::kLargestCount);
    json.Field("averageScore", averageScore, 0, CardGameData::kLargestCount);
}

StatisticsSuit& StatisticsData::GetStatistic(int numberOfSuits) {
    return SpiderUtils::ForSuits(numberOfSuits, oneSuit, twoSuits, fourSuits);
}

// Seed 20,000,017 gives 2 and so twoSuits; a seed below 10,000,000 gives 0, which lands in
// fourSuits.
StatisticsSuit& StatisticsData::GetStatisticWithSeed(int seed) {
    return GetStatistic(SpiderUtils::GetNumberOfSuits(seed));
}

void StatisticsData::MapRecord(JsonNode& json) {
    json.Field("oneSuit", oneSuit);
    json.Field("twoSuits", twoSuits);
    json.Field("fourSuits", fourSuits);
}

}  // namespace Solitaire::Spider
