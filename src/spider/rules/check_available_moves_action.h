// After every turn that changed the table: finds and scores each legal move, for hints, taps and the assistant, and
// says so when there is none.
#pragma once

#include "cardgame/pipeline/game_actions.h"
#include "cardgame/pipeline/request_handler.h"
#include "spider/rules/spider_game_data.h"

namespace Solitaire::Spider {

using Solitaire::CheckAvailableMovesAction;

class CheckAvailableMovesActionExecutor : public ActionExecutor<CheckAvailableMovesAction> {
protected:
    bool Execute(const CheckAvailableMovesAction& action) override;

    // Appends a hint for each scored move that `keep` accepts, best first.
    void AddMoveHints(SpiderGameData& game, bool (*keep)(const SpiderGameData&, const HintScoreData&));

    // Appends the hint to deal, if there is anything left to deal.
    static void AddDealHint(SpiderGameData& game);

    static bool IsWorthwhile(const SpiderGameData&, const HintScoreData& move) { return move.score > 0; }

private:
    std::vector<const HintScoreData*> _ranking;  // kept only for its memory
};

}  // namespace Solitaire::Spider
