// Where every card of a FreeCell table lies. From the visible world, the safe area, the screen's orientation, the
// player's layout direction and a preset row for the screen's shape, it works out the card size, where the eight
// columns, the four free cells, the four foundations and the deal point stand, and keeps the resting place of each
// card, which the presentation handlers fill for the piles a turn touched and read to animate towards. Long columns are
// squeezed so that their last card stays clear of the bottom bar.
//
// In portrait the free cells and the foundations share a row above the columns; in landscape each group is a column
// of its own at one side. The layout direction says which group takes which side: Left puts the free cells at the
// left. World units, the camera centred on the origin; a smaller z lies in front.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "cardgame/board/camera_auto_size.h"
#include "cardgame/board/tableau_bound.h"
#include "cardgame/game_types.h"
#include "cardgame/ui/kit.h"
#include "freecell/rules/freecell_game_data.h"
#include "shell/layout/resolution_preset.h"

namespace Solitaire::FreeCell {

// The preset rows, one for each shape of screen, from assets/freecell_layout.json.
struct FreeCellCardLayoutConfig {
    struct CardLayoutInfo {
        void MapFields(GameCore::JsonNode& json);

        std::string resolutionName;
        float cardPaddingX = 0.1f;             // between columns; touch areas reach half of it beyond a card
        float cardPaddingY_InPercent = 0.34f;  // the step down a column, of the card height
        float tableauPaddingX = 0.1f;          // portrait: from the sides; landscape: from the side columns
        float tableauPaddingY = 0.25f;         // portrait: under the top row
        float baseOffsetX = 0.1f;              // free cells and foundations from the sides
        float baseOffsetY = 0.8f;              // the first of them, and in landscape the columns, from the top
        float basePadding = 0.1f;              // between neighbouring free cells or foundations
        float dealOffsetY = 0.8f;              // the deal point's lower edge above the bottom
        float floorOffsetY = 0.8f;             // the least room a column leaves below its last card
        float maxSqueezeUnmovable1 = 0;        // shares of the full step that squeezing may take, in the order used
        float maxSqueezeMovable = 0;
        float maxSqueezeUnmovable2 = 0;
    };

    static std::shared_ptr<const FreeCellCardLayoutConfig> Load();

    // The row named after the screen's best match, else the first. None without rows.
    std::optional<CardLayoutInfo> GetCardLayoutInfo() const;

    void MapFields(GameCore::JsonNode& json);

    std::shared_ptr<const GameCore::UniversalUI::ResolutionPreset> _preset;
    glm::vec2 originalCardSize{2.38f, 3.67f};
    std::vector<CardLayoutInfo> _cardLayoutInfos;
};

class FreeCellVisualHelper final : public Platform::Component {
public:
    // Asked for the player's side whenever the layout direction is taken.
    using LayoutDirectionSource = std::function<LayoutDirection()>;

    FreeCellVisualHelper(CameraAutoSize& cameraAutoSize, std::shared_ptr<const FreeCellCardLayoutConfig> config,
                         LayoutDirectionSource layoutDirection)
        : cameraAutoSize(&cameraAutoSize), config(std::move(config)), _layoutDirection(std::move(layoutDirection)) {}

    // Sizes and start positions for the screen as it is now. Leaves the position map alone. Throws std::logic_error
    // when the config has no rows.
    void CalculateLayout();

    // Takes the start positions and steps of the player's side.
    void UpdateLayoutDirection();

    // Where a card would rest without squeezing.
    glm::vec3 CardPosInTableau(const FreeCellGameData& gameData, int tableauIndex, int cardIndex) const;
    // Index 0 to 3 within the group; throws std::out_of_range for any other.
    glm::vec3 FreeCellPos(int index, float z) const;
    glm::vec3 FinishedPos(int index, float z) const;

    // Indexes 0 to 7 for columns, 0 to 3 for free cells and foundations; the bound carries the index as its id.
    TableauBound GetTableauBound(const FreeCellGameData& gameData, int index) const;
    TableauBound GetFreeCellBound(const FreeCellGameData& gameData, int index) const;
    TableauBound GetFinishedBound(const FreeCellGameData& gameData, int index) const;

    // Every pile, or the piles with these ids: 0 to 9 columns, 10 to 19 free cells, 20 and up foundations; others are
    // skipped.
    void UpdateAllPositionMaps(const FreeCellGameData& gameData);
    void UpdateAllPositionMaps(const FreeCellGameData& gameData, const std::vector<int>& collectionIds);
    void UpdateTableauPositionMap(const FreeCellGameData& gameData, const std::vector<int>& collectionIds);
    void UpdateFreeCellPositionMap(const FreeCellGameData& gameData, const std::vector<int>& collectionIds);
    void UpdateFinishPositionMap(const FreeCellGameData& gameData, const std::vector<int>& collectionIds);

    // Where a card dropped on a column would land.
    glm::vec3 GetHintPos(const FreeCellGameData& gameData, int tableauId) const;

    // Throws std::out_of_range for a card that has never been placed.
    std::map<int, float> GetCardZs(const std::vector<int>& cardIds) const;
    glm::vec3 PositionOf(int cardId) const { return cardPositionMap.at(cardId); }

    glm::vec3 V3CardScale() const { return {cardScale, cardScale, cardScale}; }

    // The centre x of a column.
    float ColumnX(int tableauIndex) const;

    Handle<CameraAutoSize> cameraAutoSize;
    std::shared_ptr<const FreeCellCardLayoutConfig> config;

    glm::vec2 cardSize{0};
    float cardPaddingY = 0;  // the full step down a column
    float cardScale = 1;
    float safeAreaTop = 0, safeAreaBottom = 0, safeAreaLeft = 0, safeAreaRight = 0;  // pixels
    glm::vec2 tableauStartPos{0};
    glm::vec2 dealStartPos{0};
    glm::vec2 freeCellStartPos{0}, freeCellStartPosLeft{0}, freeCellStartPosRight{0};
    glm::vec2 finishedStartPos{0}, finishStartPosLeft{0}, finishStartPosRight{0};
    FreeCellCardLayoutConfig::CardLayoutInfo cardLayoutConfig;
    std::map<int, glm::vec3> cardPositionMap;

private:
    TableauBound BoundAround(int index, glm::vec2 centre) const;

    LayoutDirectionSource _layoutDirection;
    glm::vec2 _freeCellStepLeft{0}, _freeCellStepRight{0}, _finishStepLeft{0}, _finishStepRight{0};
    glm::vec2 _freeCellStep{0}, _finishStep{0};
};

}  // namespace Solitaire::FreeCell
