// What decides whether to ask the player for a rating: their wins, and how they answered the last time.
#pragma once

#include "shell/config/config_records.h"

namespace Solitaire {

// Only a new version leads back from the last two.
enum class RateStatus { NotShowYet = 0, WaiveOnThisVersion = 1, Rated = 2 };

class RateData final : public GameCore::Data {
public:
    GameCore::DataType DataType() const override { return GameCore::DataType::SeparatedShared; }

    // Logs its reason.
    bool CanShowRate(const RateConfig& config) const;

    int gamesWon = 0;  // since the counters were last reset
    int winStreak = 0;
    int64_t lastShowTime = 0;  // Unix seconds of the last answer, or of this version's first start
    RateStatus status = RateStatus::NotShowYet;

private:
    void MapRecord(GameCore::JsonNode& json) override;
};

}  // namespace Solitaire
