/*
 * Times a turn in two settings. The first drives a hub with a handful of executors and counts heap
 * allocations as well as turns. The second drives a whole game rig, grown beforehand to a chosen
 * length of history, and also reports the size of the file it leaves. Both loops take their move
 * back, so that the next iteration can play from the same position.
 */
#include <benchmark/benchmark.h>

#include "cardgame/signals.h"
#include "freecell/freecell_rig.h"
#include "heap_meter.h"
#include "platform/core/application.h"
#include "scratch_folder.h"
#include "spider/solver/solver_check_available_moves.h"
#include "spider/spider_rig.h"

namespace {

using namespace Solitaire;
using namespace Solitaire::Spider;
using FreeCell::FreeCellRig;

// The hub and the executors alone, as the solver uses them: no end-of-turn requests and no events.
void BareTurn(benchmark::State& state) {
    GameHub<SpiderGameData> hub;
    hub.Register<Spider::NewGameActionExecutor>();
    hub.Register<Spider::DragCardActionExecutor>();
    hub.Register<Spider::MoveCardsCommandExecutor>();
    hub.Register<RevealCardCommandExecutor>();
    hub.Register<CheckFinishedTableauActionExecutor>();
    hub.Register<UndoActionExecutor>(UndoActionExecutor::Mode::Silent);
    hub.Register<Solver::SolverCheckAvailableMovesActionExecutor>();
    // The deal comes first, because the search for moves on the next line fills the hints of the
    // game on the table.
    hub.Process<Spider::NewGameAction>(20'000'000, GameType::Random);
    hub.Process<CheckAvailableMovesAction>();
    const HintScoreData move = hub.GameData().hintScoreDatas.at(0);

    // Made after the deal and the first search, so that their allocations stay out of the count.
    const Bench::HeapMeter heap;
    for (auto _ : state) {
        if (!hub.Process<DragCardAction>(move.subCardCollection, move.toCollectionId).isValid)
            state.SkipWithError("The move was refused");
        hub.Process<UndoAction>();
    }
    // An iteration is two turns, the move and its undo, hence the half. 50,000 allocations over
    // 1000 iterations give 50,000 / 2 / 1000 = 25 a turn.
    state.counters["allocations/turn"] = {heap.Allocations() / 2.0, benchmark::Counter::kAvgIterations};
    state.counters["turns"] = {2, benchmark::Counter::kIsIterationInvariantRate};
}
BENCHMARK(BareTurn);

// What the player waits for: a move, the new list of hints, and the whole game written to disk.
template <class GameRig, int kSeed>
void MoveWithHintsAndSave(benchmark::State& state) {
    Application::SetPersistentDataPath(Bench::ScratchFolder());
    GameRig rig;
    rig.NewGame(kSeed);

    std::mt19937 random(1);
    const auto historyLength = static_cast<size_t>(state.range(0));
    // With a length of 0 this goes on just until there is a hint to play; with 1000 it also needs
    // that many histories. The second condition keeps `front()` below valid.
    while (rig.Game().EventHistories.size() < historyLength || rig.Game().hintScoreDatas.empty()) {
        // Out of a dead end, the way on is back.
        if (rig.Game().hintEvents.empty()) {
            for (int i = 0; i < 10; ++i) rig.Undo();
        }
        rig.PlayAtRandom(random);
    }
    rig.SaveEveryTurn();

    for (auto _ : state) {
        // A copy, because the move itself renews the list that it is taken from.
        const HintScoreData move = rig.Game().hintScoreDatas.front();
        if (!rig.template Send<DragCardAction>(move.subCardCollection, move.toCollectionId))
            state.SkipWithError("Refused");
        state.PauseTiming();
        rig.Undo();
        SignalHub::Dispatch();
        state.ResumeTiming();
    }
    state.counters["file"] =
        static_cast<double>(std::filesystem::file_size(Bench::ScratchFolder() / GameRig::kFileName));
}
// The argument is the length of history to start from. Real time is measured so that waiting for
// the disk counts too.
BENCHMARK(MoveWithHintsAndSave<SpiderRig, 20'000'000>)->Arg(0)->Arg(1000)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(MoveWithHintsAndSave<FreeCellRig, 3>)->Arg(0)->Arg(1000)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
