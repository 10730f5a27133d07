// For developers: the game on the table is declared won, going around the rules, so that the books of a win, its
// animation and its dialog can be seen without playing it out. The game itself is left as it is: it has not ended, and
// its save stays.
#pragma once

namespace Solitaire {

// Reports the win to the hub of the scene's table and closes the developer console. While no game is set up on a
// table, or while a win's animation still plays, it only says so in the log. Whether it reported the win.
bool DeclareWin();

}  // namespace Solitaire
