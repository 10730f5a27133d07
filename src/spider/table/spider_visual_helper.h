// Where every card of a Spider table lies. From the visible world, the safe area, the screen's orientation, the
// player's layout direction and a preset row for the screen's shape, it works out the card size and the spacings, and
// keeps the resting place of each card, which the presentation handlers fill for the piles a turn touched and read
// to animate towards. Long columns are squeezed so that their last card stays clear of the bottom edge.
//
// World units, the camera centred on the origin; a smaller z lies in front.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "cardgame/board/camera_auto_size.h"
#include "cardgame/board/tableau_bound.h"
#include "cardgame/ui/kit.h"
#include "shell/layout/resolution_preset.h"
#include "spider/rules/spider_game_data.h"

namespace Solitaire::Spider {

// The preset rows, one for each shape of screen, from assets/spider_layout.json. The file names its preset of screen
// shapes ("resolutions.json" is the interface's own), and a row is chosen by the name of the shape nearest the
// screen's.
struct SpiderCardLayoutConfig {
    struct CardLayoutInfo {
        void MapFields(GameCore::JsonNode& json);

        std::string resolutionName;
        float cardPaddingX = 0.1f;
        float dealOffsetX = 0.8f;
        float dealOffsetY = 0.8f;
        float tableauPaddingX = 0;
        float tableauOffsetX = 0.8f;
        float tableauOffsetY = 0.8f;
        float finishOffsetY = 0.8f;
        float cardPaddingY_Down_InPercent = 0.14f;
        float cardPaddingY_Up_InPercent = 0.34f;
        float cardDealPadding_InPercent = 0.15f;
        float cardFinishedPadding_InPercent = 0.4f;
        float maxSqueezeUnreveal = 0;
        float maxSqueezeUnmovable1 = 0;
        float maxSqueezeUnmovable2 = 0;
        float maxSqueezeMovable = 0;
    };

    static std::shared_ptr<const SpiderCardLayoutConfig> Load();

    // The row named after the screen's best match, else the first. None without rows.
    std::optional<CardLayoutInfo> GetCardLayoutInfo() const;

    void MapFields(GameCore::JsonNode& json);

    std::shared_ptr<const GameCore::UniversalUI::ResolutionPreset> _preset;
    glm::vec2 originalCardSize{2.38f, 3.67f};
    std::vector<CardLayoutInfo> _cardLayoutInfos;
};

class SpiderVisualHelper final : public Platform::Component {
public:
    SpiderVisualHelper(CameraAutoSize& cameraAutoSize, std::shared_ptr<const SpiderCardLayoutConfig> config)
        : cameraAutoSize(&cameraAutoSize), config(std::move(config)) {}

    // Sizes, spacings and start positions for the screen as it is now. Leaves the position map alone.
    void CalculateLayout();

    // Takes the start positions of the player's side.
    void UpdateLayoutDirection();

    // Where a card would rest without squeezing.
    glm::vec3 CardPosInTableau(const SpiderGameData& spiderData, int tableauIndex, int cardIndex) const;
    glm::vec3 CardPosInDeal(int dealIndex) const;  // stock pile id minus 10
    // The stock pile at the table's edge, over the outer column: where the stock shows while it is empty.
    int OuterDealIndex() const;
    glm::vec2 CardPosInFinished(int finishedIndex) const;  // finished pile id minus 20
    TableauBound GetTableauBound(const SpiderGameData& gameData, int tableauIndex) const;

    // Every pile, or the piles with these ids: 0 to 9 columns, 10 to 19 stock, 20 and up finished; others are skipped.
    void UpdateAllPositionMaps(const SpiderGameData& gameData);
    void UpdateAllPositionMaps(const SpiderGameData& gameData, const std::vector<int>& collectionIds);
    void UpdateTableauPositionMap(const SpiderGameData& gameData, const std::vector<int>& collectionIds);
    void UpdateDealPositionMap(const SpiderGameData& spiderData, const std::vector<int>& collectionIds);
    void UpdateFinishPositionMap(const SpiderGameData& spiderData, const std::vector<int>& collectionIds);

    // Where a hinted run would land on a column.
    glm::vec3 GetHintPos(const SpiderGameData& spiderData, int tableauId) const;

    // Throws std::out_of_range for a card that has never been placed.
    std::map<int, float> GetCardZs(const std::vector<int>& cardIds) const;
    glm::vec3 PositionOf(int cardId) const { return cardPositionMap.at(cardId); }

    glm::vec3 V3CardScale() const { return {cardScale, cardScale, cardScale}; }

    // The centre x of a column.
    float ColumnX(int tableauIndex) const;

    Handle<CameraAutoSize> cameraAutoSize;
    std::shared_ptr<const SpiderCardLayoutConfig> config;

    glm::vec2 cardSize{0};
    float cardPaddingY_Down = 0;
    float cardPaddingY_Up = 0;
    float cardDealPadding = 0;
    float cardFinishedPadding = 0;
    float cardScale = 1;
    float safeAreaTop = 0, safeAreaBottom = 0, safeAreaLeft = 0, safeAreaRight = 0;
    glm::vec2 tableauStartPos{0}, tableauStartPosLeft{0}, tableauStartPosRight{0};
    glm::vec2 dealStartPos{0}, dealStartPosLeft{0}, dealStartPosRight{0};
    glm::vec2 finishedStartPos{0}, finishStartPosLeft{0}, finishStartPosRight{0};
    SpiderCardLayoutConfig::CardLayoutInfo cardLayoutConfig;
    std::map<int, glm::vec3> cardPositionMap;

private:
    using CardLayoutInfo = SpiderCardLayoutConfig::CardLayoutInfo;

    bool _isPortrait = true;  // as of the last layout
    bool _isRight = true;     // as of the last change of side
};

}  // namespace Solitaire::Spider
