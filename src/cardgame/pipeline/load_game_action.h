// Reads the game in progress back. The turn is invalid, and the hub's game untouched, unless there is a file that holds
// a sound game. What it loads still has to be linked up by the game's RemapDataAction.
#pragma once

#include <string>

#include "cardgame/pipeline/request_handler.h"
#include "platform/core/files.h"

namespace Solitaire {

struct LoadGameAction final : ActionOf<LoadGameAction> {
    LoadGameAction(GameCore::JsonSettings settings, std::string fileName)
        : fileName(std::move(fileName)), settings(std::move(settings)) {}

    Files::Path FilePath() const;

    // False, after a warning, when the file is unreadable or the game in it unsound.
    bool ReadInto(IGameData& game) const;

    std::string fileName;
    GameCore::JsonSettings settings;
};

template <std::derived_from<IGameData> T>
class LoadGameActionExecutor final : public ActionExecutor<LoadGameAction> {
    bool IsValid(const LoadGameAction& action) override { return Files::Exists(action.FilePath()); }

    bool Execute(const LoadGameAction& action) override {
        auto game = std::make_shared<T>();
        if (!action.ReadInto(*game)) return false;
        DataSource().ReplaceGameData(std::move(game));
        return true;
    }
};

}  // namespace Solitaire
