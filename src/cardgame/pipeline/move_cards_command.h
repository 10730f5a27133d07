// Takes cards off one pile and puts them on another. It tests no rule: the action that enqueued it has done that.
#pragma once

#include "cardgame/pipeline/card_game_data.h"
#include "cardgame/pipeline/request_handler.h"

namespace Solitaire {

// A class of its own for each game, because each stores it under another name.
template <class GameData>
struct MoveCardsCommand final : CommandOf<MoveCardsCommand<GameData>> {
    MoveCardsCommand() = default;
    MoveCardsCommand(const CardIds& cardIds, int fromCollectionId, int toCollectionId)
        : cardIds(cardIds), fromCollectionId(fromCollectionId), toCollectionId(toCollectionId) {}
    MoveCardsCommand(const SubCardCollection& run, int toCollectionId)
        : MoveCardsCommand(run.collection, run.Tableau().Id(), toCollectionId) {}

    RequestPtr Reverse() const override {
        return Command::MakeReverse<MoveCardsCommand>(cardIds, toCollectionId, fromCollectionId);
    }

    void MapFields(JsonNode& json) override {
        cardIds.MapIds(json, "c");
        json.Field("f", fromCollectionId);
        json.Field("t", toCollectionId);
    }

    CardIds cardIds;  // bottom card first
    int fromCollectionId = 0;
    int toCollectionId = 0;
};

template <class GameData>
class MoveCardsCommandExecutor : public CommandExecutor<MoveCardsCommand<GameData>> {
protected:
    bool Execute(const MoveCardsCommand<GameData>& move) override {
        IDataSource& hub = this->DataSource();
        GameData& game = hub.DataAs<GameData>();
        CardCollection& from = game.Pile(move.fromCollectionId);
        CardCollection& to = game.Pile(move.toCollectionId);

        from.RemoveRange(move.cardIds);
        to.AddRange(move.cardIds);
        hub.AddEvent(MoveCardsEvent(move.cardIds, from.Id(), to.Id(), move.IsReverse()));
        return true;
    }
};

}  // namespace Solitaire
