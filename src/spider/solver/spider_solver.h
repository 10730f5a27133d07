// Tries to win one deal by depth-first search. It plays the real rules, on a hub of its own, and backs up by the real
// undo. The answer is a file, in a sub-folder named after the seed's first three digits:
//
//     <seed>_<moves>_<steps>.json     won: the moves, as a saved game stores its history
//     ~<seed>_0_<steps>.json          empty: every move has been tried
//     _<seed>_0_<steps>.json          empty: the step limit was reached
//
// Construct it on the main thread; Run may be called on any, once.
#pragma once

#include <atomic>
#include <cstdint>
#include <stop_token>

#include "cardgame/pipeline/game_hub.h"
#include "platform/core/files.h"
#include "spider/rules/spider_game_data.h"

namespace Solitaire::Spider::Solver {

class GameSteps;

class SpiderSolver {
public:
    enum class Outcome { Won, Exhausted, OutOfSteps, Stopped };

    SpiderSolver(int seed, Files::Path saveFolder, int maxStep);

    // A search that is stopped writes nothing. Throws when the result cannot be written.
    Outcome Run(const std::stop_token& stop = {});

    // Not while Run is at work on another thread.
    GameHub<SpiderGameData>& Hub() { return _gameHub; }

    Files::Path CreateSubFolder() const;

    // The file that Run wrote; empty before, and after a stopped search. Like Hub, not while Run is at work.
    const Files::Path& ResultFile() const { return _resultFile; }

    static const GameCore::JsonSettings& serializerSettings();

    const int seed;
    int id = 0;  // its line in a batch's display

    // For a display on another thread.
    std::atomic<int64_t> step = 0;
    std::atomic<int> completedRuns = 0;
    std::atomic<bool> isRunning = false;  // from the start of the search on, for good

private:
    class WinGameEventHandler;

    Outcome Search(const std::stop_token& stop);
    void TakeStep(GameSteps& path);
    void Play(const IHintEvent& move);
    void WriteResult(Outcome outcome);

    GameHub<SpiderGameData> _gameHub;
    Files::Path _saveFolder;
    Files::Path _resultFile;
    int _maxStep;
    bool _isWon = false;
};

}  // namespace Solitaire::Spider::Solver
