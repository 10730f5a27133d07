/*
 * Gives a game its piles, answers questions about them and maps the stored fields. A new game
 * starts with LayOutPiles, while one read from a file needs LinkPiles. The numbers of stock and
 * finished piles are counted from the piles at each call, so a move or its undoing has no counter
 * to update.
 */
#include "spider/rules/spider_game_data.h"

#include <algorithm>

namespace Solitaire::Spider {

void SpiderGameData::LayOutPiles() {
    using namespace SpiderConstant;
    using enum CollectionRule;
    // Columns ask only for descending rank. That a group must also share its suit is kRunRule's
    // part.
    LayOut(tableauPiles, kTableauPileStartId, BuildingDown);
    LayOut(dealPiles, kDealPileStartId, None);
    LayOut(finishedPiles, kFinishedPileStartId, SameColor | BuildingDown);
}

void SpiderGameData::LinkPiles() {
    Link(tableauPiles);
    Link(finishedPiles);
    Link(dealPiles);
}

int SpiderGameData::RemainDealPile() const {
    return SpiderConstant::kDealPileCount - CountEmpty(dealPiles);
}

int SpiderGameData::TotalFinishedPile() const {
    return SpiderConstant::kFinishedPileCount - CountEmpty(finishedPiles);
}

bool SpiderGameData::HasUnrevealCards() const {
    // Face-down cards lie at the bottom of a column, so its first card answers for all of it. An
    // empty column has no first card to ask.
    return std::ranges::any_of(tableauPiles,
                               [](const auto& pile) { return !pile.IsEmpty() && !pile.First().isReveal; });
}

bool SpiderGameData::HasEmptyTableau() const {
    return CountEmpty(tableauPiles) > 0;
}

void SpiderGameData::MapFields(JsonNode& json) {
    json.Field("seed", seed);
    json.Field("numberOfSuits", numberOfSuits);
    json.Field("score", score, 0, kLargestCount);
    json.Field("time", time, 0, kLargestCount);
    json.Field("cardMap", cardMap);
    json.Field("tableauPiles", tableauPiles);
    json.Field("dealPiles", dealPiles);
    json.Field("finishedPiles", finishedPiles);
    json.Field("EventHistories", EventHistories);
    MapStatus(json);
}

}  // namespace Solitaire::Spider
