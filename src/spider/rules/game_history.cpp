#include "spider/rules/game_history.h"

namespace Solitaire::Spider {

void GameRecord::MapFields(GameCore::JsonNode& json) {
    json.Field("d", playedTime);
    json.Field("s", seed);
    json.Field("t", time);
    json.Field("w", isWin);
    json.Field("sc", score);
    json.Field("m", move);
    json.Field("is", isSubmitted);
}

void GameHistory::Add(const GameRecord& record) {
    records.push_back(record);
    if (records.size() > maxRecord) records.erase(records.begin(), records.end() - maxRecord);
}

}  // namespace Solitaire::Spider
