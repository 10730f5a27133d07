// What the last win brought a player, on its way from the win's books to the win dialog. Each game's player record
// holds it beside the level and experience that it stores; this part is never stored.
#pragma once

namespace Solitaire {

struct LastWin {
    bool isLevelUp = false;
    int lastLevel = 1;
    int lastXP = 0;
    int rewardXP = 0;
};

}  // namespace Solitaire
