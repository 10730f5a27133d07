// The end-of-turn request that keeps the game in progress on disk: written whole after every turn that changed it,
// deleted once it has ended. A failure costs a warning, and the next turn tries again.
#pragma once

#include <string>

#include "cardgame/pipeline/request_handler.h"
#include "platform/core/files.h"

namespace Solitaire {

struct SaveGameAction final : ActionOf<SaveGameAction> {
    SaveGameAction(GameCore::JsonSettings settings, const std::string& fileName, bool deleteWhenEnded);

    Files::Path filePath;
    bool deleteWhenEnded;
    GameCore::JsonSettings settings;
};

class SaveGameActionExecutor final : public ActionExecutor<SaveGameAction> {
    bool Execute(const SaveGameAction& action) override;
};

}  // namespace Solitaire
