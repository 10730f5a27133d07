// The replay's own game: a hub that deals the seed and plays the solution one step a turn, forwards and back. It keeps
// count of the steps played, and of which of them left an undo step, so that going back over a step that did nothing
// takes nothing back. How the board is shown is up to whoever makes it.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "cardgame/pipeline/game_hub.h"
#include "spider/rules/spider_game_data.h"
#include "spider/table/replay_solution.h"

namespace Solitaire::Spider {

class SpiderGameSharedData;

class ReplayBoard {
public:
    // Registers the visual set-up's executor, if any, and the event handlers.
    using Presentation = std::function<void(IGameHub& hub)>;

    ReplayBoard(std::shared_ptr<SpiderGameSharedData> sharedData, ReplaySteps steps, const Presentation& presentation);

    // The visual set-up, then the deal. Once.
    void Deal(int seed);
    bool HasDealt() const { return _hasDealt; }

    int StepCount() const { return static_cast<int>(_steps.size()); }
    int PlayedSteps() const { return static_cast<int>(_undoable.size()); }

    // Each does nothing at its end of the solution, and both throw before the deal.
    void Next();
    void Previous();

    // Shows the whole board again at once.
    void Redraw();

    GameHub<SpiderGameData>& Hub() { return _gameHub; }
    const SpiderGameData& Game() const { return _gameHub.GameData(); }

private:
    void RequireDeal() const;

    std::shared_ptr<SpiderGameSharedData> _sharedData;
    GameHub<SpiderGameData> _gameHub;
    ReplaySteps _steps;
    std::vector<bool> _undoable;  // for each step played: whether it left an undo step
    bool _hasDealt = false;
};

}  // namespace Solitaire::Spider
