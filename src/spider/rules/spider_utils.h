// Questions about a Spider table that change nothing: what a seed means, where the runs are, how good a move is.
#pragma once

#include <limits>

#include "spider/rules/spider_game_data.h"

namespace Solitaire::Spider::SpiderUtils {

// A seed's ten-millions digit is its number of suits.
inline constexpr int kSeedsPerSuitCount = 10'000'000;

constexpr int GetNumberOfSuits(int seed) {
    return seed / kSeedsPerSuitCount;
}

constexpr bool IsValidNumberOfSuits(int numberOfSuits) {
    return numberOfSuits == 1 || numberOfSuits == 2 || numberOfSuits == 4;
}

// The four-suit seeds end one short of their last number.
constexpr bool IsValidSeed(int seed) {
    return IsValidNumberOfSuits(GetNumberOfSuits(seed)) && seed != 49'999'999;
}

// Of three things kept per difficulty, the one for this number of suits. Anything but 1 and 2 counts as 4.
template <class T>
T& ForSuits(int numberOfSuits, T& oneSuit, T& twoSuits, T& fourSuits) {
    return numberOfSuits == 1 ? oneSuit : numberOfSuits == 2 ? twoSuits : fourSuits;
}

// The run from a card to the top of its column.
SubCardCollection GetSubCollectionWithCardId(const SpiderGameData& gameData, int cardId, const CardCollection* tableau,
                                             bool expand);

// The longest run that ends at startIndex, or at the top of the column when that is lower.
SubCardCollection GetSubCollectionFromTableau(const SpiderGameData& gameData, int tableauId,
                                              int startIndex = std::numeric_limits<int>::max());

// The length of the run on top.
int GetRunsCount(const CardCollection& tableau);

// The face-down cards at the bottom.
int GetUnrevealCount(const CardCollection& tableau);

// The score of a move that is not possible.
inline constexpr int kNoMove = std::numeric_limits<int>::min();

// What a run of this length is worth: each further card doubles it.
int CalculateScore(int count);
int GetScore(const CardCollection& collection);

// For hints and taps: the worth of the run that the move makes, less that of the runs it draws on.
int GetScore(const SpiderGameData& gameData, const SubCardCollection& from, const CardCollection& to);

// For the solver: quicker, never below 1, and only for whole runs.
int GetScoreOptimized(const SubCardCollection& from, const CardCollection& to);

// Whether the run fits, judging by its first card alone.
inline bool QuickCanAdd(const CardCollection& from, const CardCollection& to) {
    return to.IsEmpty() || to.Last().IsBuildingDown(from.First());
}

inline bool QuickCanAddSameSuit(const CardCollection& from, const CardCollection& to) {
    return QuickCanAdd(from, to) && (to.IsEmpty() || to.Last().IsSameSuit(from.First()));
}

}  // namespace Solitaire::Spider::SpiderUtils
