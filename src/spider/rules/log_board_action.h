// An end-of-turn request for debug builds: writes the whole table to the log after every turn that changed it.
#pragma once

#include "cardgame/pipeline/request_handler.h"
#include "platform/core/application.h"

namespace Solitaire::Spider {

struct LogBoardAction final : ActionOf<LogBoardAction> {
    bool ShouldLog() const override { return Application::IsDebugBuild(); }
};

// Valid when it has logged.
class LogBoardActionExecutor final : public ActionExecutor<LogBoardAction> {
    bool Execute(const LogBoardAction& action) override;
};

}  // namespace Solitaire::Spider
