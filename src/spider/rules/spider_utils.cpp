/*
 * Finds the runs in columns and rates moves by the runs they join or break. Both ratings compare
 * the run that would result with the two that exist now, each weighed by CalculateScore. GetScore
 * builds the runs as collections and also rates a split run, while GetScoreOptimized only counts
 * cards and refuses one.
 */
#include "spider/rules/spider_utils.h"

#include <algorithm>

namespace Solitaire::Spider::SpiderUtils {
namespace {

using SpiderConstant::kRunRule;

// Only the lower card's face is tested. In a walk down the column the upper card was the lower one
// a step before, and the card it starts from is the caller's concern.
bool ContinuesRun(const Card& lower, const Card& upper) {
    return lower.isReveal && CollectionRuleExtension::IsQualified(kRunRule, lower, upper);
}

}  // namespace

SubCardCollection GetSubCollectionWithCardId(const SpiderGameData& gameData, int cardId, const CardCollection* tableau,
                                             bool expand) {
    return SubCardCollection::StartingAt(gameData.cardMap, cardId, tableau, kRunRule, expand);
}

SubCardCollection GetSubCollectionFromTableau(const SpiderGameData& gameData, int tableauId, int startIndex) {
    const CardCollection& tableau = gameData.Pile(tableauId);
    SubCardCollection run{.isSuccess = true, .tableau = &tableau, .collection = {gameData.cardMap, kRunRule}};

    // A start past the end becomes the top card. An empty column, a negative start or a face-down
    // card gives a result without cards, though isSuccess is true even then.
    const int last = std::min(startIndex, tableau.Count() - 1);
    if (last < 0 || !tableau.CardAt(last).isReveal) return run;

    int first = last;
    while (first > 0 && ContinuesRun(tableau.CardAt(first - 1), tableau.CardAt(first))) --first;
    run.cardIndex = first;
    run.cardId = tableau[first];
    // Cards above the start are left out: from index 3 to 5 the run has 5 - 3 + 1 = 3 cards.
    run.collection.AddRange(tableau.From(first).first(last - first + 1));
    return run;
}

int GetRunsCount(const CardCollection& tableau) {
    return CountTopRun(tableau, [](const Card& lower, const Card& upper) { return ContinuesRun(lower, upper); });
}

int GetUnrevealCount(const CardCollection& tableau) {
    int count = 0;
    while (count < tableau.Count() && !tableau.CardAt(count).isReveal) ++count;
    return count;
}

int CalculateScore(int count) {
    if (count < 0 || count > kCardsPerSuit) throw std::out_of_range("No run has that many cards");
    // From two cards on, each further card doubles the weight: 4, 8, 16, up to 8192 for thirteen.
    return count == 0 ? -1 : count == 1 ? 1 : 1 << count;
}

int GetScore(const CardCollection& collection) {
    return CalculateScore(collection.Count());
}

int GetScore(const SpiderGameData& gameData, const SubCardCollection& from, const CardCollection& to) {
    const CardCollection& run = from.collection;
    if (!to.CanAdd(run)) return kNoMove;

    const CardCollection source = GetSubCollectionFromTableau(gameData, from.Tableau().Id()).collection;
    const bool splitsRun = run.Count() < source.Count();
    // Splitting a run or moving an entire column into an empty one joins nothing and uncovers
    // nothing.
    if (to.IsEmpty() && (splitsRun || from.cardIndex == 0)) return -1;

    const CardCollection target = GetSubCollectionFromTableau(gameData, to.Id()).collection;
    const int merged = run.Count() + (target.CanAdd(run) ? target.Count() : 0);
    // A whole run of 3 put on 4 of its suit scores 128 - 8 - 16 + 1 = 105. Taking 2 from a run of
    // 5 to join 3 scores 32 - 32 - 8 + 1 = -7.
    const int score = CalculateScore(merged) - GetScore(source) - GetScore(target) + 1;

    // Moving a whole run at least uncovers something.
    return splitsRun ? score : std::max(score, 1);
}

int GetScoreOptimized(const SubCardCollection& from, const CardCollection& to) {
    const CardCollection& run = from.collection;
    if (!QuickCanAdd(run, to)) return kNoMove;

    const int source = GetRunsCount(from.Tableau());
    if (run.Count() < source || (to.IsEmpty() && from.cardIndex == 0)) return kNoMove;

    const int target = GetRunsCount(to);
    const int merged = run.Count() + (QuickCanAddSameSuit(run, to) ? target : 0);
    // A run of 3 put on 4 of another suit comes to 8 - 8 - 16 + 1 = -15, which is raised to 1.
    return std::max(CalculateScore(merged) - CalculateScore(source) - CalculateScore(target) + 1, 1);
}

}  // namespace Solitaire::Spider::SpiderUtils
