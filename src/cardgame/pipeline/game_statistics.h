// The figures that both games keep about the games a player has finished: how many were played, won and lost, the
// times and the moves of the wins, and the streaks. Spider keeps one set for each number of suits and adds the score;
// FreeCell keeps one set.
#pragma once

#include "persistence/json_node.h"

namespace Solitaire {

struct GameStatistics {
    // 0 before the first game.
    float WinPercentage() const;

    // Each figure under its own name.
    void MapFigures(GameCore::JsonNode& json);

    int gamesPlayed = 0;
    int gamesWon = 0;
    int gamesLost = 0;

    // Over the games that were won. Times are in seconds; 0 until the first win.
    int bestTime = 0;
    float averageTime = 0;
    int worstTime = 0;
    int bestMoves = 0;
    float averageMoves = 0;
    int worstMoves = 0;

    int currentWinStreak = 0;
    int longestWinStreak = 0;
    int currentLoseStreak = 0;
    int longestLoseStreak = 0;
};

}  // namespace Solitaire
