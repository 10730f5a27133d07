// Turns a card face up. Its reverse turns it face down again.
#pragma once

#include "cardgame/pipeline/request_handler.h"

namespace Solitaire::Spider {

struct RevealCardCommand final : CommandOf<RevealCardCommand> {
    explicit RevealCardCommand(int cardId = 0) : cardId(cardId) {}

    RequestPtr Reverse() const override { return MakeReverse<RevealCardCommand>(cardId); }
    void MapFields(JsonNode& json) override { json.Field("c", cardId); }

    int cardId;
};

class RevealCardCommandExecutor final : public CommandExecutor<RevealCardCommand> {
    bool Execute(const RevealCardCommand& command) override;
};

// For a run that is about to leave its column: enqueues the reveal of the card under it, if that is face down, and
// says whether it was.
bool RevealCardUnder(const SubCardCollection& run, IDataSource& hub);

}  // namespace Solitaire::Spider
