// The FreeCell player's settings and progress.
#pragma once

#include "cardgame/game_types.h"
#include "persistence/data.h"

namespace Solitaire::FreeCell {

class FreeCellUserData final : public GameCore::Data {
public:
    GameCore::DataType DataType() const override { return GameCore::DataType::SeparatedProfile; }

    LayoutDirection layoutDirection = LayoutDirection::Right;  // the side of the foundations in landscape
    bool enableAutoMoveCards = true;
    bool enableShowTimer = true;
    bool enableGameAssistant = true;
    int level = 1;
    int xp = 0;  // within the level

    // Not stored: what the last win brought, on its way to the win dialog.
    bool isLevelUp = false;
    int lastLevel = 1;
    int lastXP = 0;
    int rewardXP = 0;

private:
    void MapRecord(GameCore::JsonNode& json) override;
};

}  // namespace Solitaire::FreeCell
