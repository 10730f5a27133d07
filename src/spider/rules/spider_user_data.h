// The Spider player's settings and progress.
#pragma once

#include <limits>
#include <vector>

#include "cardgame/game_types.h"
#include "cardgame/pipeline/last_win.h"
#include "persistence/data.h"

namespace Solitaire::Spider {

class SpiderUserData final : public GameCore::Data, public LastWin {
public:
    static constexpr int kSuitsNotChosen = -1;
    static constexpr int kNoTutorial = std::numeric_limits<int>::max();

    GameCore::DataType DataType() const override { return GameCore::DataType::SeparatedProfile; }

    int numberOfSuit = kSuitsNotChosen;
    bool enableUnrestrictedDeal = false;
    bool enableShowTimer = true;
    bool enableGameAssistant = false;
    bool enableWinnableDeal = true;
    LayoutDirection layoutDirection = LayoutDirection::Right;
    int tutorialStep = kNoTutorial;  // the index of the next tutorial deal
    int level = 1;
    int xp = 0;                     // within the level
    std::vector<int> queueMatches;  // shared deals that wait to be played, the next one first

private:
    void MapRecord(GameCore::JsonNode& json) override;
};

}  // namespace Solitaire::Spider
