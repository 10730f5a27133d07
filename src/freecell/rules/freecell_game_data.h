// A game of FreeCell: 52 cards, all face up, in eight columns, four free cells and four foundations.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "cardgame/pipeline/card_game_data.h"
#include "freecell/rules/freecell_constant.h"
#include "freecell/rules/freecell_events.h"
#include "freecell/rules/freecell_finish_pile.h"

namespace Solitaire::FreeCell {

using Solitaire::HintScoreData;

class FreeCellGameData final : public CardGameData {
public:
    // Gives the table its piles, all empty.
    void LayOutPiles();

    // Connects piles that were read from a file to this game's cards.
    void LinkPiles();

    int TotalFreeCell() const { return CountEmpty(freeCells); }
    int TotalEmptyTableau() const { return CountEmpty(tableauPiles); }

    // Every foundation has its king.
    bool IsWon() const override;

    bool IsSound() const override;
    void MapFields(JsonNode& json) override;

    std::array<CardCollection, 8> tableauPiles;
    std::array<CardCollection, 4> freeCells;
    std::array<FreeCellFinishPile, 4> finishedPiles;

    // Not stored.
    std::vector<std::shared_ptr<const HintCardsEvent>> hintEvents;  // one for each of hintScoreDatas, best first
    bool canAutoMoveCard = false;
    int numAutoMoveCardSuccess = 0;  // in a row

private:
    void MapPileMap(JsonNode& json);
};

}  // namespace Solitaire::FreeCell
