#include "cardgame/pipeline/save_game_action.h"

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
            Files::Delete(action.filePath);
        } else if (DataSource().DataChanged) {
            Files::Write(action.filePath, GameCore::ToJson(game, action.settings));
        }
    } catch (const std::exception& error) {
        Log::Warning("{}", error.what());
    }
    return true;
}

}  // namespace Solitaire
