/*
 * Reads a saved game from the persistent data folder and turns every standard exception into a
 * warning and false.
 */
#include "cardgame/pipeline/load_game_action.h"

#include "platform/core/application.h"
#include "platform/core/log.h"

namespace Solitaire {

Files::Path LoadGameAction::FilePath() const {
    return Application::PersistentDataPath() / fileName;
}

bool LoadGameAction::ReadInto(IGameData& game) const {
    try {
        GameCore::FromJson(Files::Read(FilePath()), game, settings);
        // On failure the game may be left half filled, so the executor reads into a new object.
        if (game.IsSound()) return true;
        Log::Warning("Ignoring {}: the game in it does not add up", FilePath().string());
    } catch (const std::exception& error) {
        Log::Warning("Ignoring {}: {}", FilePath().string(), error.what());
    }
    return false;
}

}  // namespace Solitaire
