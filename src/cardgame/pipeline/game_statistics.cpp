/*
 * Turns the stored counts into a win percentage and maps every figure to a JSON field of the same
 * name, whichever way the node runs.
 */
#include "cardgame/pipeline/game_statistics.h"

#include "cardgame/pipeline/card_game_data.h"

namespace Solitaire {

float GameStatistics::WinPercentage() const {
    // Without the casts integer division would give 0 for nearly every player; 3 wins in 4 games
    // give 75.
    return gamesPlayed == 0 ? 0 : static_cast<float>(gamesWon) / static_cast<float>(gamesPlayed) * 100;
}

void GameStatistics::MapFigures(GameCore::JsonNode& json) {
    // The value is auto& because the two averages are floats and the rest ints.
    const auto figure = [&](const char* name, auto& value) { json.Field(name, value, 0, CardGameData::kLargestCount); };
    figure("gamesPlayed", gamesPlayed);
    figure("gamesWon", gamesWon);
    figure("gamesLost", gamesLost);
    figure("bestTime", bestTime);
    figure("averageTime", averageTime);
    figure("worstTime", worstTime);
    figure("bestMoves", bestMoves);
    figure("averageMoves", averageMoves);
    figure("worstMoves", worstMoves);
    figure("currentWinStreak", currentWinStreak);
    figure("longestWinStreak", longestWinStreak);
    figure("currentLoseStreak", currentLoseStreak);
    figure("longestLoseStreak", longestLoseStreak);
}

}  // namespace Solitaire
