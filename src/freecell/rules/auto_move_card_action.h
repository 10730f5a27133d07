// Sends one card to a foundation, if no card in play could still need it. Invalid when there is none.
#pragma once

#include "cardgame/pipeline/request_handler.h"

namespace Solitaire::FreeCell {

struct AutoMoveCardAction final : ActionOf<AutoMoveCardAction> {};

class AutoMoveCardActionExecutor final : public ActionExecutor<AutoMoveCardAction> {
    bool Execute(const AutoMoveCardAction& action) override;
    bool TryMoveTopCard(const CardCollection& pile);
};

}  // namespace Solitaire::FreeCell
