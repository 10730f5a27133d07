/*
 * Sets up the piles of a table, decides when it is won and maps it to and from JSON. LayOutPiles
 * gives the piles their ids and rules, and LinkPiles makes them reachable by id.
 */
#include "freecell/rules/freecell_game_data.h"

namespace Solitaire::FreeCell {

void FreeCellGameData::LayOutPiles() {
    using namespace FreeCellConstant;
    LayOut(tableauPiles, kTableauPileStartId, kRunRule);
    LayOut(freeCells, kFreeCellPileStartId, CollectionRule::None);
    LayOut(finishedPiles, kFinishedPileStartId, kFoundationRule);
    // Free cells have no build rule, so this limit is what keeps a second card out.
    for (CardCollection& cell : freeCells) cell.SetMaxCard(1);
}

void FreeCellGameData::LinkPiles() {
    Link(tableauPiles);
    Link(finishedPiles);
    Link(freeCells);
}

bool FreeCellGameData::IsWon() const {
    // Counting is enough, because a foundation starts with an ace and builds up in one suit.
    return std::ranges::all_of(finishedPiles, [](const auto& pile) { return pile.Count() == kCardsPerSuit; });
}

// The same calls read and write, so a changed name here affects both directions and old files.
void FreeCellGameData::MapFields(JsonNode& json) {
    json.Field("seed", seed);
    json.Field("time", time, 0, kLargestCount);
    json.Field("cardMap", cardMap);
    json.Member("cardCollectionMap", [this](JsonNode& piles) { MapPileMap(piles); });
    json.Field("tableauPiles", tableauPiles);
    json.Field("freeCells", freeCells);
    json.Field("finishedPiles", finishedPiles);
    MapStatus(json);
    json.Field("EventHistories", EventHistories);
    // The two totals below follow from the piles, so they are written for the file but not read
    // back.
    if (json.IsReading()) return;

    int totalFreeCell = TotalFreeCell();
    int totalEmptyTableau = TotalEmptyTableau();
    json.Field("TotalFreeCell", totalFreeCell);
    json.Field("TotalEmptyTableau", totalEmptyTableau);
}

// The file holds every pile a second time, under its id. Those copies only have to parse: LinkPiles fills the map.
void FreeCellGameData::MapPileMap(JsonNode& json) {
    if (json.IsReading()) {
        std::shared_ptr<CardCollection> copy;
        // One pointer is reused for all the copies, and the last is dropped on return.
        for (const std::string& id : json.MemberNames()) json.Field(id, copy);
        return;
    }
    for (const auto& entry : cardCollectionMap) {
        json.Member(std::to_string(entry.first),
                    [&](JsonNode& pile) { pile.WriteObject(*entry.second, typeid(CardCollection)); });
    }
}

}  // namespace Solitaire::FreeCell
