/*
 * Names the saved fields of a game record and keeps the history down to its newest maxRecord
 * entries.
 */
#include "spider/rules/game_history.h"

#include <limits>

#include "cardgame/pipeline/card_game_data.h"

namespace Solitaire::Spider {

void GameRecord::MapFields(GameCore::JsonNode& json) {
    json.Field("d", playedTime, 0, std::numeric_limits<int64_t>::max());
    json.Field("s", seed);
    json.Field("t", time, 0, CardGameData::kLargestCount);
    json.Field("w", isWin);
    json.Field("sc", score, 0, CardGameData::kLargestCount);
    json.Field("m", move, 0, CardGameData::kLargestCount);
    json.Field("is", isSubmitted);
}

void GameHistory::Add(const GameRecord& record) {
    records.push_back(record);
    // The newest stand at the end, so the cut is made at the front: with 101 records the first one
    // goes. A longer list is cut to size in one step as well.
    if (records.size() > maxRecord) records.erase(records.begin(), records.end() - maxRecord);
}

}  // namespace Solitaire::Spider
