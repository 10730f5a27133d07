// The settings that both games have.
#pragma once

#include "cardgame/game_types.h"
#include "persistence/data.h"

namespace Solitaire {

class CommonUserData final : public GameCore::Data {
public:
    using ScreenOrientation = Solitaire::ScreenOrientation;

    GameCore::DataType DataType() const override { return GameCore::DataType::CommonShared; }

    std::string backgroundThemeId;  // the three are empty while unset
    std::string cardFrontThemeId;
    std::string cardBackThemeId;
    float soundEffectsVolume = 1;
    float musicVolume = 1;  // only kept
    bool singleTapToMove = true;
    bool autoHideBottomBar = true;
    bool winGameAnimation = true;
    ScreenOrientation orientation = ScreenOrientation::Auto;
    int64_t firstLaunchTime = 0;  // Unix seconds
    int64_t updateGameTime = 0;   // the first start of currentVersion
    std::string currentVersion;

private:
    void MapRecord(GameCore::JsonNode& json) override;
};

// Load it before the data system reads its files.
const GameCore::TypeModule& CommonTypes();

}  // namespace Solitaire
