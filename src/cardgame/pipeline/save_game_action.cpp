#include "cardgame/pipeline/save_game_action.h"

#include <utility>

#include "platform/core/application.h"
#include "platform/core/log.h"

namespace Solitaire {

SaveGameAction::SaveGameAction(GameCore::JsonSettings settings, const std::string& fileName, bool deleteWhenEnded)
    : filePath(Application::PersistentDataPath() / fileName),
      deleteWhenEnded(deleteWhenEnded),
      settings(std::move(settings)) {}

bool SaveGameActionExecutor::Execute(const SaveGameAction& action) {
    const IGameData& game = DataSource().Data();
    try {
        if (game.GameState == GameState::Ended && action.deleteWhenEnded) {
            OnWriting("");
            Files::Delete(action.filePath);
        } else if (DataSource().DataChanged) {
            const std::string text = GameCore::ToJson(game, action.settings);
            OnWriting(text);
            Files::Write(action.filePath, text);
        } else {
            return true;
        }
        if (std::exchange(_isFailing, false)) Log::Info("The game is saved again in {}", action.filePath.string());
    } catch (const std::exception& error) {
        if (!std::exchange(_isFailing, true)) Log::Warning("{}; play goes on unsaved", error.what());
    }
    return true;
}

}  // namespace Solitaire
