// The end-of-turn request that keeps the game in progress on disk: written whole after every turn that changed it,
// deleted once it has ended. A failure leaves the old file whole and costs one warning, not one a turn; play goes on,
// and each turn tries again.
#pragma once

#include <string>
#include <string_view>

#include "cardgame/pipeline/request_handler.h"
#include "platform/core/callback.h"
#include "platform/core/files.h"

namespace Solitaire {

struct SaveGameAction final : ActionOf<SaveGameAction> {
    SaveGameAction(GameCore::JsonSettings settings, const std::string& fileName, bool deleteWhenEnded);

    Files::Path filePath;
    bool deleteWhenEnded;
    GameCore::JsonSettings settings;
};

class SaveGameActionExecutor final : public ActionExecutor<SaveGameAction> {
public:
    // Told the text of each save just before it replaces the file, and an empty one before the file is deleted: what
    // a kill at any moment may leave on disk is the last text told or the one before. For the self-playing tests.
    static inline Platform::CallbackList<std::string_view> OnWriting;

private:
    bool Execute(const SaveGameAction& action) override;

    bool _isFailing = false;
};

}  // namespace Solitaire
