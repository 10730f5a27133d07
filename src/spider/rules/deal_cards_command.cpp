/*
 * Moves one row between a stock pile and the columns, in either direction, and reports it with an
 * event.
 */
#include "spider/rules/deal_cards_command.h"

namespace Solitaire::Spider {
namespace {

// Card i of the pile goes to column i, so the pile must not hold more cards than there are
// columns.
void DealRow(SpiderGameData& game, const CardCollection& stock) {
    for (int i = 0; i < stock.Count(); ++i) {
        game.CardWithId(stock[i]).isReveal = true;
        game.tableauPiles.at(i).Add(stock[i]);
    }
}

}  // namespace

// Needs a card on every column. Going through the columns in the order of the deal gives the pile
// its old order back.
void ReturnRow(SpiderGameData& game, CardCollection& stock) {
    for (CardCollection& column : game.tableauPiles) {
        const int id = column.Last().id;
        game.CardWithId(id).isReveal = false;
        column.RemoveAt(column.Count() - 1);
        stock.Add(id);
    }
}

bool DealCardsCommandExecutor::Execute(const DealCardsCommand& command) {
    auto& game = DataSource().DataAs<SpiderGameData>();
    CardCollection& stock = game.Pile(command.pileId);

    command.IsReverse() ? ReturnRow(game, stock) : DealRow(game, stock);
    DataSource().AddEvent(DealCardsEvent(command.pileId, stock, command.IsReverse()));
    // The pile is emptied only after the event has been made, which is given the pile with the
    // dealt cards still in it.
    if (!command.IsReverse()) stock.Clear();
    return true;
}

}  // namespace Solitaire::Spider
