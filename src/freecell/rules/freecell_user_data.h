// The FreeCell player's settings and progress.
#pragma once

#include "cardgame/game_types.h"
#include "cardgame/pipeline/last_win.h"
#include "persistence/data.h"

namespace Solitaire::FreeCell {

class FreeCellUserData final : public GameCore::Data, public LastWin {
public:
    GameCore::DataType DataType() const override { return GameCore::DataType::SeparatedProfile; }

    LayoutDirection layoutDirection = LayoutDirection::Right;  // the side of the foundations in landscape
    bool enableAutoMoveCards = true;
    bool enableShowTimer = true;
    bool enableGameAssistant = true;
    int level = 1;
    int xp = 0;  // within the level

private:
    void MapRecord(GameCore::JsonNode& json) override;
};

}  // namespace Solitaire::FreeCell
