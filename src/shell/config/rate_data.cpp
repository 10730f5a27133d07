/*
 * Weighs the player's saved counters and last answer against the limits in a RateConfig, and maps
 * those saved fields to JSON. CanShowRate changes nothing: counters, status and lastShowTime stay
 * as they were, even when it returns true.
 */
#include "shell/config/rate_data.h"

#include <limits>

#include "platform/core/clock.h"
#include "platform/core/log.h"

namespace Solitaire {

// The checks run in order and only the first that fails is logged. Both win limits must be met,
// and reaching a limit exactly is enough: with lastShowTime 1000 and minTimeToShow 600, the answer
// is no at 1599 and yes at 1600.
bool RateData::CanShowRate(const RateConfig& config) const {
    const int64_t now = Clock::UnixSeconds();
    if (!config.enable) {
        Log::Info("[Rate] Failed: Not enabled");
    } else if (status != RateStatus::NotShowYet) {
        Log::Info("[Rate] Failed: Status is {}", status == RateStatus::Rated ? "Rated" : "WaiveOnThisVersion");
    } else if (gamesWon < config.minWinGame || winStreak < config.minWinGameStreak) {
        Log::Info("[Rate] Failed: gamesWon [{}] < minGameWin [{}] || winStreak [{}] < minWinGameStreak [{}]", gamesWon,
                  config.minWinGame, winStreak, config.minWinGameStreak);
    } else if (now - lastShowTime < config.minTimeToShow) {
        Log::Info("[Rate] Failed: currentTime [{}] - lastShowTime [{}] = [{}] < minTimeToShow [{}]", now, lastShowTime,
                  now - lastShowTime, config.minTimeToShow);
    } else {
        Log::Info("[Rate] Success!");
        return true;
    }
    return false;
}

void RateData::MapRecord(GameCore::JsonNode& json) {
    json.Field("gamesWon", gamesWon, 0, std::numeric_limits<int>::max());
    json.Field("winStreak", winStreak, 0, std::numeric_limits<int>::max());
    json.Field("lastShowTime", lastShowTime, 0, std::numeric_limits<int64_t>::max());
    json.Field("status", status, RateStatus::NotShowYet, RateStatus::Rated);
}

}  // namespace Solitaire
