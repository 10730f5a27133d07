// A game of Spider: 104 cards in ten columns, five stock piles of one row each, and eight piles for completed runs.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "cardgame/pipeline/card_game_data.h"
#include "spider/rules/spider_constant.h"
#include "spider/rules/spider_events.h"

namespace Solitaire::Spider {

using Solitaire::HintScoreData;

class SpiderGameData final : public CardGameData {
public:
    // Gives the table its piles, all empty.
    void LayOutPiles();

    // Connects piles that were read from a file to this game's cards.
    void LinkPiles();

    // Stock piles are dealt from the last to the first, and finished piles fill from the first on.
    int RemainDealPile() const;
    int TotalFinishedPile() const;

    bool IsWon() const override { return TotalFinishedPile() == SpiderConstant::kFinishedPileCount; }
    bool HasUnrevealCards() const;
    bool HasEmptyTableau() const;

    bool IsSound() const override;
    void MapFields(JsonNode& json) override;

    int numberOfSuits = 0;
    int score = 500;
    std::array<CardCollection, SpiderConstant::kTableauPileCount> tableauPiles;
    std::array<CardCollection, SpiderConstant::kDealPileCount> dealPiles;
    std::array<CardCollection, SpiderConstant::kFinishedPileCount> finishedPiles;

    // Not stored.
    std::vector<std::shared_ptr<const IHintEvent>> hintEvents;  // best first
    bool unlockSolution = false;
};

}  // namespace Solitaire::Spider
