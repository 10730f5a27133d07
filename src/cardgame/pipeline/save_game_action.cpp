/*
 * Writes the game to its file or deletes that file, both at the end of a turn and between turns.
 * The executor decides whether there is anything to do and absorbs failures, while the two free
 * functions let them through to their caller.
 */
#include "cardgame/pipeline/save_game_action.h"

#include <algorithm>
#include <utility>

#include "platform/core/application.h"
#include "platform/core/log.h"

namespace Solitaire {

SaveGameAction::SaveGameAction(GameCore::JsonSettings settings, const std::string& fileName, bool deleteWhenEnded)
    : filePath(Application::PersistentDataPath() / fileName),
      deleteWhenEnded(deleteWhenEnded),
      settings(std::move(settings)) {}

void SaveGame(const IGameData& game, const SaveGameAction& action) {
    if (game.GameState == GameState::Ended && action.deleteWhenEnded) {
        SaveGameActionExecutor::OnWriting("");
        Files::Delete(action.filePath);
    } else {
        const std::string text = GameCore::ToJson(game, action.settings);
        SaveGameActionExecutor::OnWriting(text);
        Files::Write(action.filePath, text);
    }
}

void SaveGameBetweenTurns(IGameData& game, const SaveGameAction& action) {
    // Version 7 is saved as 6, and 0 stays 0. The real version goes back on both ways out, a throw
    // included.
    const int version = std::exchange(game.Version, std::max(game.Version - 1, 0));
    try {
        SaveGame(game, action);
    } catch (...) {
        game.Version = version;
        throw;
    }
    game.Version = version;
}

bool SaveGameActionExecutor::Execute(const SaveGameAction& action) {
    const IGameData& game = DataSource().Data();
    const bool isDeleting = game.GameState == GameState::Ended && action.deleteWhenEnded;
    // An ended game's file goes even if this turn changed nothing.
    if (!isDeleting && !DataSource().DataChanged) return true;
    try {
        SaveGame(game, action);
        if (std::exchange(_isFailing, false)) Log::Info("The game is saved again in {}", action.filePath.string());
    } catch (const std::exception& error) {
        if (!std::exchange(_isFailing, true)) Log::Warning("{}; play goes on unsaved", error.what());
    }
    // True even after a failed save, since false would mark the request as invalid.
    return true;
}

}  // namespace Solitaire
