// Changes the score, which never falls below 0. Undo takes a bonus back, but a penalty stays paid and is due again.
#pragma once

#include "cardgame/pipeline/request_handler.h"

namespace Solitaire::Spider {

struct UpdateScoreCommand final : CommandOf<UpdateScoreCommand> {
    // For every move and every deal from the stock.
    static RequestPtr MovePenalty() { return std::make_shared<UpdateScoreCommand>(-1, false); }

    static RequestPtr CompletedRunBonus() { return std::make_shared<UpdateScoreCommand>(100, true); }

    UpdateScoreCommand() = default;
    UpdateScoreCommand(int deltaScore, bool canReverse) : deltaScore(deltaScore), canReverse(canReverse) {}

    RequestPtr Reverse() const override;
    void MapFields(JsonNode& json) override;

    int deltaScore = 0;
    bool canReverse = false;
};

class UpdateScoreCommandExecutor final : public CommandExecutor<UpdateScoreCommand> {
    bool Execute(const UpdateScoreCommand& command) override;
};

}  // namespace Solitaire::Spider
