// The signals that only Spider has.
#pragma once

#include "cardgame/signals.h"

namespace Solitaire::Spider {

// The player wants to see the solution; with `undo`, the last move is taken back first.
struct ViewMatchSolutionSignal : ISignal {
    explicit ViewMatchSolutionSignal(bool isUndo = false) : undo(isUndo) {}
    bool undo;
};

// The answer to the first run's difficulty dialog.
struct SelectDifficultySignal : ISignal {
    int numberOfSuits = 0;
    bool enableGameAssistant = false;
};

// A completed run takes off for its finished pile, and lands there.
struct StartFinishPileSignal : ISignal {};
struct FinishPileSignal : ISignal {};

struct NumberOfSuitsChangedSignal : ISignal {
    explicit NumberOfSuitsChangedSignal(int numberOfSuits = 0) : numberOfSuits(numberOfSuits) {}
    int numberOfSuits;
};

}  // namespace Solitaire::Spider
