// The handlers that move cards: the deal of a new game, the redraw of a whole board, a run from column to column or
// to its finished pile and back, a card turned over, and a row dealt from the stock and taken back. Each reads the
// game, asks the layout where the cards of the touched piles rest, and queues one sequence under the turn's version
// (under 0 when it undoes). A flying card is lifted in front of the resting ones, and its piles refuse touches until
// it lands. The timings are the designer's, read afresh for every animation.
#pragma once

#include "spider/rules/spider_events.h"
#include "spider/table/spider_game_shared_data.h"

namespace Solitaire::Spider {

class NewGameEventHandler final : public EventHandler<NewGameEvent, SpiderGameSharedData> {
public:
    bool isReplay = false;  // a replay's deal is no new game: no signal, no remembered seed

private:
    void Handle(const NewGameEvent& event) override;
};

class UpdateBoardEventHandler final : public EventHandler<UpdateBoardEvent, SpiderGameSharedData> {
    void Handle(const UpdateBoardEvent& event) override;
};

class MoveCardsEventHandler final : public EventHandler<MoveCardsEvent, SpiderGameSharedData> {
    void Handle(const MoveCardsEvent& event) override;

    void HandleMoveCardsTableau(const MoveCardsEvent& event);
    void HandleMoveCardsToFinish(const MoveCardsEvent& event);
    void HandleMoveCardFinish_Reverse(const MoveCardsEvent& event);
};

class RevealCardEventHandler final : public EventHandler<RevealCardEvent, SpiderGameSharedData> {
    void Handle(const RevealCardEvent& event) override;
};

class DealCardsEventHandler final : public EventHandler<DealCardsEvent, SpiderGameSharedData> {
    void Handle(const DealCardsEvent& event) override;

    void HandleMoveCardsDeal(const DealCardsEvent& event);
    void HandleMoveCardsDeal_Reverse(const DealCardsEvent& event);
};

}  // namespace Solitaire::Spider
