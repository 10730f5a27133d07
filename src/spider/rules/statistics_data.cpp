#include "spider/rules/statistics_data.h"

#include "spider/rules/spider_utils.h"

namespace Solitaire::Spider {

float StatisticsSuit::WinPercentage() const {
    return gamesPlayed == 0 ? 0 : static_cast<float>(gamesWon) / static_cast<float>(gamesPlayed) * 100;
}

void StatisticsSuit::MapFields(JsonNode& json) {
    const auto figure = [&](const char* name, auto& value) { json.Field(name, value, 0, CardGameData::kLargestCount); };
    figure("gamesPlayed", gamesPlayed);
    figure("gamesWon", gamesWon);
    figure("gamesLost", gamesLost);
    figure("highScore", highScore);
    figure("averageScore", averageScore);
    figure("bestTime", bestTime);
    figure("worstTime", worstTime);
    figure("averageTime", averageTime);
    figure("bestMoves", bestMoves);
    figure("worstMoves", worstMoves);
    figure("averageMoves", averageMoves);
    figure("currentWinStreak", currentWinStreak);
    figure("longestWinStreak", longestWinStreak);
    figure("currentLoseStreak", currentLoseStreak);
    figure("longestLoseStreak", longestLoseStreak);
}

StatisticsSuit& StatisticsData::GetStatistic(int numberOfSuits) {
    return SpiderUtils::ForSuits(numberOfSuits, oneSuit, twoSuits, fourSuits);
}

StatisticsSuit& StatisticsData::GetStatisticWithSeed(int seed) {
    return GetStatistic(SpiderUtils::GetNumberOfSuits(seed));
}

void StatisticsData::MapRecord(JsonNode& json) {
    json.Field("oneSuit", oneSuit);
    json.Field("twoSuits", twoSuits);
    json.Field("fourSuits", fourSuits);
}

}  // namespace Solitaire::Spider
