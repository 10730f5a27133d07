/*
 * Pops the newest step off the history and enqueues the reverse of each command in it.
 */
#include "cardgame/pipeline/undo_action.h"

#include "cardgame/cards/list_as_stack.h"
#include "cardgame/signals.h"

namespace Solitaire {

using Utils::ListAsStackExtension::Pop;

bool UndoActionExecutor::IsValid(const UndoAction&) {
    return !DataSource().Data().EventHistories.empty();
}

bool UndoActionExecutor::Execute(const UndoAction&) {
    // IsValid has just run, so there is a step to pop; the next undo finds the one before it.
    UndoStep step = Pop(DataSource().Data().EventHistories);
    while (!step.empty()) DataSource().Enqueue(Pop(step)->Reverse());

    if (_mode == Mode::FireSignal) SignalHub::Fire<UndoSignal>();
    return true;
}

}  // namespace Solitaire
