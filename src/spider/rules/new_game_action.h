// Replaces the hub's game with a fresh deal.
#pragma once

#include "cardgame/pipeline/request_handler.h"
#include "spider/rules/spider_utils.h"

namespace Solitaire::Spider {

struct NewGameAction final : ActionOf<NewGameAction> {
    // The number of suits is taken from the seed and not asked for, so that the two agree from the
    // start. SpiderGameData::IsSound refuses a stored game in which they differ.
    NewGameAction(int seed, GameType gameType)
        : seed(seed), numberOfSuits(SpiderUtils::GetNumberOfSuits(seed)), gameType(gameType) {}

    bool ModifyData() const override { return true; }

    int seed;
    int numberOfSuits;
    GameType gameType;
};

class NewGameActionExecutor final : public ActionExecutor<NewGameAction> {
    bool Execute(const NewGameAction& action) override;
};

}  // namespace Solitaire::Spider
