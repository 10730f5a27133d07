// Takes the last undo step back by running the reverses of its commands, last first. An undo is not recorded itself.
#pragma once

#include "cardgame/pipeline/request_handler.h"

namespace Solitaire {

struct UndoAction final : ActionOf<UndoAction> {};

class UndoActionExecutor final : public ActionExecutor<UndoAction> {
public:
    // The signal bus belongs to the main thread, so a hub on any other undoes silently.
    enum class Mode { FireSignal, Silent };

    explicit UndoActionExecutor(Mode mode = Mode::FireSignal) : _mode(mode) {}

private:
    bool IsValid(const UndoAction& action) override;
    bool Execute(const UndoAction& action) override;

    Mode _mode;
};

}  // namespace Solitaire
