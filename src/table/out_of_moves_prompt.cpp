/*
 * Words the shared standard dialog as the notice that the game is stuck, and turns its two answers
 * into events and signals. Nothing is done to the game until the player answers.
 */
#include "table/out_of_moves_prompt.h"

#include "cardgame/pipeline/game_events.h"
#include "cardgame/signals.h"

namespace Solitaire::Table {

void AskAfterOutOfMoves(StandardDialog& dialog, IEventHandler& asker, Callback<> afterAnswer) {
    dialog.title = "No more moves!";
    dialog.content = "You have run out of moves. Good game!";
    dialog.buttonAccept = "New Game";
    dialog.buttonCancel = "Undo";
    // Another question may have left the dialog open after its accept.
    dialog.closeOnAccept = true;
    // The answer comes after this function has returned, so both callbacks hold their own copy of
    // afterAnswer. The asker is held by reference, and the accept callback is bound to it.
    dialog.Show({.OnAccept = {&asker,
                              [&asker, afterAnswer] {
                                  asker.DataSource().AddEvent(AbandonGameEvent());
                                  NewGameRequestSignal request;
                                  request.seed = 0;
                                  request.isWin = false;
                                  SignalHub::Fire(request);
                                  afterAnswer();
                              }},
                 .OnCancel = [afterAnswer] {
                     SignalHub::Fire<UndoRequestSignal>();
                     afterAnswer();
                 }});
}

}  // namespace Solitaire::Table
