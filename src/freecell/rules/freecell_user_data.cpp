/*
 * Pairs the player's settings and progress with their JSON keys, with limits for the figures that
 * have a range.
 */
#include "freecell/rules/freecell_user_data.h"

#include <limits>

namespace Solitaire::FreeCell {

void FreeCellUserData::MapRecord(GameCore::JsonNode& json) {
    json.Field("layoutDirection", layoutDirection, LayoutDirection::Left, LayoutDirection::Right);
    json.Field("enableAutoMoveCards", enableAutoMoveCards);
    json.Field("enableShowTimer", enableShowTimer);
    json.Field("enableGameAssistant", enableGameAssistant);
    // Levels count from 1, whereas xp may be 0 at the start of one.
    json.Field("level", level, 1, std::numeric_limits<int>::max());
    json.Field("xp", xp, 0, std::numeric_limits<int>::max());
}

}  // namespace Solitaire::FreeCell
