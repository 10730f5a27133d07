// The Spider player's statistics, one set for each number of suits.
#pragma once

#include "cardgame/pipeline/game_statistics.h"
#include "persistence/data.h"

namespace Solitaire::Spider {

struct StatisticsSuit : GameStatistics {
    void MapFields(GameCore::JsonNode& json);

    // Over the games that were won.
    int highScore = 0;
    float averageScore = 0;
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
