/*
 * Builds the bar's three buttons and keeps the clock label in step with a setting that lives in
 * the game's record.
 */
#include "table/table_ui_controller.h"

#include <stdexcept>

#include "cardgame/signals.h"
#include "cardgame/ui/widgets.h"

namespace Solitaire {

void TableUIController::BuildBarButtons(Object& buttonRow) {
    using Widgets::BarButton;
    buttonNewGame = &BarButton(buttonRow, "new_game", "New Game", "new_game").button;
    buttonHint = &BarButton(buttonRow, "hint", "Hint", "hint").button;
    buttonUndo = &BarButton(buttonRow, "undo", "Undo", "undo").button;
}

void TableUIController::FollowShowTimer(const bool& enableShowTimer) {
    // Only the address is kept, so the setting must outlive this controller; each signal then
    // rereads its current value.
    _enableShowTimer = &enableShowTimer;
    // Whatever the signal says, the record has the last word.
    SignalHub::Bind<ShowTimerChangedSignal>(Callback<const ShowTimerChangedSignal&>(
        this, [this](const ShowTimerChangedSignal&) { UpdateShowTimerVisibility(); }));
    UpdateShowTimerVisibility();
}

void TableUIController::UpdateShowTimerVisibility() {
    // FollowShowTimer must have run before anyone calls this.
    if (!_enableShowTimer) throw std::logic_error("The timer follows no setting yet");
    textTimer->Owner().SetActive(*_enableShowTimer);
}

}  // namespace Solitaire
