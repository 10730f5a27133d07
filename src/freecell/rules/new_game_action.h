// Replaces the hub's game with a fresh deal.
#pragma once

#include "cardgame/pipeline/request_handler.h"

namespace Solitaire::FreeCell {

struct NewGameAction final : ActionOf<NewGameAction> {
    NewGameAction(int seed, GameType gameType) : seed(seed), gameType(gameType) {}

    bool ModifyData() const override { return true; }

    int seed;
    GameType gameType;
};

class NewGameActionExecutor final : public ActionExecutor<NewGameAction> {
    bool Execute(const NewGameAction& action) override;
};

}  // namespace Solitaire::FreeCell
