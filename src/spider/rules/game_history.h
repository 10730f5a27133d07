// The last hundred games of Spider, won or abandoned.
#pragma once

#include <cstdint>
#include <vector>

#include "persistence/data.h"

namespace Solitaire::Spider {

struct GameRecord {
    void MapFields(GameCore::JsonNode& json);

    int64_t playedTime = 0;  // seconds since 1970 UTC
    int seed = 0;
    int time = 0;  // seconds played
    bool isWin = false;
    int score = 0;
    int move = 0;              // the turns that changed the game
    bool isSubmitted = false;  // to the game server
};

class GameHistory final : public GameCore::Data {
public:
    static constexpr size_t maxRecord = 100;

    GameCore::DataType DataType() const override { return GameCore::DataType::SeparatedProfile; }

    // Drops the oldest records to make room.
    void Add(const GameRecord& record);

    std::vector<GameRecord> records;  // oldest first

private:
    void MapRecord(GameCore::JsonNode& json) override { json.Field("records", records); }
};

}  // namespace Solitaire::Spider
