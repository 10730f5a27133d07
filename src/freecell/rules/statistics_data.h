// The FreeCell player's statistics: one set for every deal.
#pragma once

#include "cardgame/pipeline/game_statistics.h"
#include "persistence/data.h"

namespace Solitaire::FreeCell {

class StatisticsData final : public GameCore::Data, public GameStatistics {
public:
    GameCore::DataType DataType() const override { return GameCore::DataType::SeparatedProfile; }

    // Every figure back to 0.
    void Clear() { static_cast<GameStatistics&>(*this) = {}; }

private:
    void MapRecord(GameCore::JsonNode& json) override { MapFigures(json); }
};

}  // namespace Solitaire::FreeCell
