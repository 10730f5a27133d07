/*
 * Keeps the counters behind the rate prompt and works out which levels a reward pays for.
 * GainExperience only computes; GiveExperience in the header copies its result into the record,
 * announces it through FireLevelUp and then saves.
 */
#include "table/game_books.h"

#include <limits>

#include "cardgame/signals.h"
#include "cardgame/ui/kit.h"
#include "platform/core/log.h"
#include "shell/config/rate_data.h"

namespace Solitaire {

void BookWinForRating() {
    auto& rate = Record<RateData>();
    rate.gamesWon += 1;
    rate.winStreak += 1;
    rate.Save(true);
}

// The wins counted so far stay; only the streak starts over.
void BookLossForRating() {
    auto& rate = Record<RateData>();
    rate.winStreak = 0;
    rate.Save(true);
}

bool IsGivenUp(const IGameData& game) {
    return game.Version >= 1 && game.GameState != GameState::Ended;
}

// At level 3 with 50 experience, a reward of 100 and requirements of 80 and 90 give level 4 with
// 70 left.
ExperienceGain GainExperience(int level, int xp, int rewardXP, const LevelConfig& levels) {
    ExperienceGain gain{level, xp, level, xp, rewardXP, false};
    // Summed in 64 bits, because two large ints could overflow before the cap applies.
    gain.xp = static_cast<int>(std::min<int64_t>(int64_t{xp} + rewardXP, std::numeric_limits<int>::max()));
    while (gain.level < std::numeric_limits<int>::max()) {
        const int requireXP = levels.GetRequireXP(gain.level);
        if (requireXP < 1) {
            Log::Warning("[Level] Level {} needs {} experience; the climb stops there", gain.level, requireXP);
            break;
        }
        if (gain.xp < requireXP) break;
        gain.xp -= requireXP;
        gain.level += 1;
        gain.isLevelUp = true;
    }
    return gain;
}

void FireLevelUp(const ExperienceGain& gain) {
    LevelUpSignal signal;
    signal.level = gain.level;
    signal.lastLevel = gain.lastLevel;
    SignalHub::Fire(signal);
}

}  // namespace Solitaire
