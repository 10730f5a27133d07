#include "table/declared_win.h"

#include "cardgame/pipeline/game_events.h"
#include "devtools/log_console.h"
#include "platform/core/log.h"
#include "platform/scene/world.h"
#include "table/table_game_controller.h"

namespace Solitaire {

bool DeclareWin() {
    TableGameController* table = Platform::World::Current().Find<TableGameController>();
    if (!table || !table->HasGame()) {
        Log::Warning("[Console] There is no game on the table to win");
        return false;
    }
    // A second win would book the game twice and send the cards that are still jumping off again.
    if (table->IsWinAnimationPlaying()) {
        Log::Warning("[Console] The game has been won already: its animation still plays");
        return false;
    }
    table->Hub().AddEvent(WinGameEvent());
    PocketTerminal::LogConsole::Hide();
    return true;
}

}  // namespace Solitaire
