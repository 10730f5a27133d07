// The end-of-turn request that keeps the game in progress on disk: written whole after every turn that changed it,
// deleted once it has ended. A failure leaves the old file whole and costs one warning, not one a turn; play goes on,
// and each turn tries again. The clock runs on between turns, so a pause or a quit saves the game as it stands with the
// same request.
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

// Writes the game as it stands over the file, or deletes the file once the game has ended and the request says so.
// Throws what the file system throws.
void SaveGame(const IGameData& game, const SaveGameAction& action);

// The same between turns, for a pause or a quit. The end of a turn saves the game before the turn raises its version,
// and the turn that takes the game up again after a load raises it once more; this saves the version from before the
// last rise, so that neither file nor game counts the pause as a move.
void SaveGameBetweenTurns(IGameData& game, const SaveGameAction& action);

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
