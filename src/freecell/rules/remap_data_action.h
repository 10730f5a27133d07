// Makes a loaded game playable and has it shown.
#pragma once

#include "cardgame/pipeline/game_actions.h"
#include "cardgame/pipeline/request_handler.h"

namespace Solitaire::FreeCell {

using Solitaire::RemapDataAction;

class ReMapDataActionExecutor final : public ActionExecutor<RemapDataAction> {
    bool Execute(const RemapDataAction& action) override;
};

}  // namespace Solitaire::FreeCell
