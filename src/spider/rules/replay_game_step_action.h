// One step of a stored solution. Its commands run as one turn, and so make one undo step.
#pragma once

#include <memory>
#include <vector>

#include "cardgame/pipeline/request_handler.h"

namespace Solitaire::Spider {

struct ReplayGameStepAction final : ActionOf<ReplayGameStepAction> {
    std::vector<std::shared_ptr<Command>> commands;
};

class ReplayGameStepActionExecutor final : public ActionExecutor<ReplayGameStepAction> {
    bool Execute(const ReplayGameStepAction& action) override {
        for (const auto& command : action.commands) DataSource().Enqueue(command);
        return true;
    }
};

}  // namespace Solitaire::Spider
