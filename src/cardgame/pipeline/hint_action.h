// Shows a hint. Asked again with no move in between, it walks from the best hint to the worst and starts over.
#pragma once

#include "cardgame/pipeline/request_handler.h"

namespace Solitaire {

struct HintAction final : ActionOf<HintAction> {};

template <class GameData>
class HintActionExecutor final : public ActionExecutor<HintAction> {
    bool Execute(const HintAction&) override {
        const GameData& game = DataSource().template DataAs<GameData>();
        if (game.hintEvents.empty()) return false;

        _currentIndex = _lastDataVersion == game.Version ? (_currentIndex + 1) % game.hintEvents.size() : 0;
        _lastDataVersion = game.Version;
        DataSource().AddEvent(*game.hintEvents[_currentIndex]);
        return true;
    }

    void OnDataSourceChanged() override {
        _currentIndex = 0;
        _lastDataVersion = -1;
    }

    size_t _currentIndex = 0;
    int _lastDataVersion = -1;
};

}  // namespace Solitaire
