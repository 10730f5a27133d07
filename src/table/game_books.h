// What the end of a game writes into the player's records, the same in both games: the figures of a won or lost game,
// the rate prompt's counters, and the experience with the levels that it brings.
//
// The statistics and user records differ from game to game, but their fields have the same names, so the rules below
// take any record that has them. A record with a score (Spider's) also keeps the high and the average score.
#pragma once

#include <algorithm>

#include "cardgame/pipeline/game_data.h"
#include "shell/config/level_config.h"

namespace Solitaire {

// A finished game as the statistics see it. Moves are the turns that changed the game.
struct GameFigures {
    int score = 0;
    int time = 0;  // seconds
    int moves = 0;
};

template <class Statistics>
void BookWin(Statistics& statistics, const GameFigures& game) {
    auto& s = statistics;
    s.gamesPlayed += 1;
    s.gamesWon += 1;
    const auto runningMean = [won = static_cast<float>(s.gamesWon)](float& mean, int value) {
        mean += (static_cast<float>(value) - mean) / won;
    };
    const auto best = [](int& record, int value) { record = record == 0 ? value : std::min(record, value); };

    if constexpr (requires { s.highScore; }) {
        s.highScore = std::max(s.highScore, game.score);
        runningMean(s.averageScore, game.score);
    }
    best(s.bestTime, game.time);
    runningMean(s.averageTime, game.time);
    s.worstTime = std::max(s.worstTime, game.time);
    best(s.bestMoves, game.moves);
    runningMean(s.averageMoves, game.moves);
    s.worstMoves = std::max(s.worstMoves, game.moves);

    s.currentWinStreak += 1;
    s.longestWinStreak = std::max(s.longestWinStreak, s.currentWinStreak);
    s.currentLoseStreak = 0;
}

template <class Statistics>
void BookLoss(Statistics& statistics) {
    auto& s = statistics;
    s.gamesPlayed += 1;
    s.gamesLost += 1;
    s.currentLoseStreak += 1;
    s.longestLoseStreak = std::max(s.longestLoseStreak, s.currentLoseStreak);
    s.currentWinStreak = 0;
}

// The rate prompt's counters, saved.
void BookWinForRating();
void BookLossForRating();

// A game that was dealt and had not ended yet. Starting afresh over one that has been won or lost already, or over a
// game that was never dealt, is no loss.
bool IsGivenUp(const IGameData& game);

// What a win did to the player's experience, for the win dialog to show.
struct ExperienceGain {
    int lastLevel = 1;
    int lastXP = 0;
    int level = 1;
    int xp = 0;
    int rewardXP = 0;
    bool isLevelUp = false;
};

// Adds the reward and passes every level that it pays for. A level whose requirement is not above zero (a broken
// configuration) stops the climb there, as does the highest level that a number can hold.
ExperienceGain GainExperience(int level, int xp, int rewardXP, const LevelConfig& levels);

void FireLevelUp(const ExperienceGain& gain);

// A user record's own copy of the last win: level and experience are stored, the rest only lives for the dialog.
template <class UserData>
void StartGain(UserData& user) {
    user.rewardXP = 0;
    user.isLevelUp = false;
    user.lastLevel = user.level;
    user.lastXP = user.xp;
}

template <class UserData>
ExperienceGain LastGain(const UserData& user) {
    return {user.lastLevel, user.lastXP, user.level, user.xp, user.rewardXP, user.isLevelUp};
}

// Gives the reward, fires LevelUpSignal when it passed a level, and saves the record.
template <class UserData>
void GiveExperience(UserData& user, int rewardXP, const LevelConfig& levels) {
    const ExperienceGain gain = GainExperience(user.level, user.xp, rewardXP, levels);
    user.rewardXP = gain.rewardXP;
    user.level = gain.level;
    user.xp = gain.xp;
    user.isLevelUp = gain.isLevelUp;
    if (gain.isLevelUp) FireLevelUp(gain);
    user.Save(true);
}

}  // namespace Solitaire
