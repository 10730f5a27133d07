// Deals one stock pile, a card face up on each column. Its reverse gathers them back in their old order.
#pragma once

#include "cardgame/pipeline/request_handler.h"
#include "spider/rules/spider_game_data.h"

namespace Solitaire::Spider {

struct DealCardsCommand final : CommandOf<DealCardsCommand> {
    explicit DealCardsCommand(int pileId = 0) : pileId(pileId) {}

    RequestPtr Reverse() const override { return MakeReverse<DealCardsCommand>(pileId); }
    void MapFields(JsonNode& json) override { json.Field("p", pileId); }

    int pileId;
};

class DealCardsCommandExecutor final : public CommandExecutor<DealCardsCommand> {
    bool Execute(const DealCardsCommand& command) override;
};

// Puts the top card of every column face down on the stock pile.
void ReturnRow(SpiderGameData& game, CardCollection& stock);

}  // namespace Solitaire::Spider
