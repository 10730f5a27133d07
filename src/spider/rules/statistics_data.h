// The Spider player's statistics, one set for each number of suits.
#pragma once

#include "persistence/data.h"

namespace Solitaire::Spider {

struct StatisticsSuit {
    // 0 before the first game.
    float WinPercentage() const;

    void MapFields(GameCore::JsonNode& json);

    int gamesPlayed = 0;
    int gamesWon = 0;
    int gamesLost = 0;

    // Over the games that were won. Times are in seconds.
    int highScore = 0;
    float averageScore = 0;
    int bestTime = 0;
    int worstTime = 0;
    float averageTime = 0;
    int bestMoves = 0;
    int worstMoves = 0;
    float averageMoves = 0;

    int currentWinStreak = 0;
    int longestWinStreak = 0;
    int currentLoseStreak = 0;
    int longestLoseStreak = 0;
};

class StatisticsData final : public GameCore::Data {
public:
    GameCore::DataType DataType() const override { return GameCore::DataType::SeparatedProfile; }

    StatisticsSuit& GetStatistic(int numberOfSuits);
    StatisticsSuit& GetStatisticWithSeed(int seed);

    StatisticsSuit oneSuit;
    StatisticsSuit twoSuits;
    StatisticsSuit fourSuits;

private:
    void MapRecord(GameCore::JsonNode& json) override;
};

}  // namespace Solitaire::Spider
