#include "spider/rules/load_test_finish_pile_action.h"

#include "spider/rules/spider_deal.h"

namespace Solitaire::Spider {

bool LoadTestFinishPileActionExecutor::Execute(const LoadTestFinishPileAction&) {
    auto& game = DataSource().DataAs<SpiderGameData>();
    game.cardMap = SpiderDeal::TestDeal1();
    game.LayOutPiles();

    // Each of the deck's first two runs lies in a column from its king to its two, with its ace in the next.
    for (int id = 0; id < 2 * kCardsPerSuit; ++id) {
        Card& card = game.CardWithId(id);
        card.isReveal = true;
        game.Pile(2 * (id / kCardsPerSuit) + (card.rank == Rank::Ace ? 1 : 0)).Add(card);
    }
    SpiderDeal::FillStock(game);

    game.GameState = GameState::Initialized;
    game.EventHistories.clear();
    return true;
}

}  // namespace Solitaire::Spider
