/*
 * Turns the screen's measurements and a preset row into a card size and pile positions, then into
 * a resting place for each card. CalculateLayout works out the start points for both layout
 * directions, and UpdateLayoutDirection picks the set in use. The position map methods write to
 * cardPositionMap, which GetHintPos and GetCardZs read back. So the layout is calculated first,
 * and the maps are updated again whenever the layout, the side or a pile changes.
 */
#include "freecell/table/freecell_visual_helper.h"

#include <algorithm>
#include <limits>

#include "freecell/rules/freecell_utils.h"
#include "table/card_layout_rows.h"

namespace Solitaire::FreeCell {
namespace {

using GameCore::JsonNode;

constexpr const char* kLayoutFile = "freecell_layout.json";
constexpr int kColumns = 8;
constexpr int kCellsInGroup = 4;

template <class Piles>
std::vector<int> IdsOf(const Piles& piles) {
    std::vector<int> ids;
    for (const CardCollection& pile : piles) ids.push_back(pile.Id());
    return ids;
}

// Positions are computed rather than looked up, so without this check an index of 4 would quietly
// give a spot beyond the group.
void CheckGroupIndex(int index) {
    if (index < 0 || index >= kCellsInGroup) throw std::out_of_range("No such free cell or foundation");
}

}  // namespace

void FreeCellCardLayoutConfig::CardLayoutInfo::MapFields(JsonNode& json) {
    json.Field("resolutionName", resolutionName);
    json.Field("cardPaddingX", cardPaddingX);
    json.Field("cardPaddingY_InPercent", cardPaddingY_InPercent);
    json.Field("tableauPaddingX", tableauPaddingX);
    json.Field("tableauPaddingY", tableauPaddingY);
    json.Field("baseOffsetX", baseOffsetX);
    json.Field("baseOffsetY", baseOffsetY);
    json.Field("basePadding", basePadding);
    json.Field("dealOffsetY", dealOffsetY);
    json.Field("floorOffsetY", floorOffsetY);
    json.Field("maxSqueezeUnmovable1", maxSqueezeUnmovable1);
    json.Field("maxSqueezeMovable", maxSqueezeMovable);
    json.Field("maxSqueezeUnmovable2", maxSqueezeUnmovable2);
}

std::shared_ptr<const FreeCellCardLayoutConfig> FreeCellCardLayoutConfig::Load() {
    // A local static: the file is read at the first call and all callers share the result. If
    // loading throws, the next call tries again.
    static const auto config =
        std::make_shared<FreeCellCardLayoutConfig>(GameCore::LoadAsset<FreeCellCardLayoutConfig>(kLayoutFile));
    return config;
}

std::optional<FreeCellCardLayoutConfig::CardLayoutInfo> FreeCellCardLayoutConfig::GetCardLayoutInfo() const {
    return CardLayoutRows::RowForScreen(_preset.get(), _cardLayoutInfos);
}

void FreeCellCardLayoutConfig::MapFields(JsonNode& json) {
    CardLayoutRows::MapPreset(json, _preset);
    json.Field("originalCardSize", originalCardSize);
    CardLayoutRows::MapRows(json, _cardLayoutInfos);
}

void FreeCellVisualHelper::CalculateLayout() {
    const auto row = config->GetCardLayoutInfo();
    // Checked before any member is written, so a failure leaves the previous layout whole.
    if (!row) throw std::logic_error("The FreeCell card layout has no rows");
    cardLayoutConfig = *row;
    const auto& c = cardLayoutConfig;

    const Screen::Insets pixels = Screen::SafeAreaInsets();
    safeAreaTop = pixels.top;
    safeAreaBottom = pixels.bottom;
    safeAreaLeft = pixels.left;
    safeAreaRight = pixels.right;
    // The members keep pixels, while the placement below needs world units.
    const Screen::Insets inset = CardLayoutRows::InWorld(pixels);

    const CameraAutoSize& view = *cameraAutoSize;
    const bool isPortrait = DeviceScreen::IsPortrait();

    // Eight columns fill the width in portrait; in landscape the two side columns take their share too.
    const float gaps = 7 * c.cardPaddingX + 2 * c.tableauPaddingX;
    // With a width of 10 and both paddings at 0.1, the gaps are 0.7 + 0.2 = 0.9 and a portrait
    // card is 9.1 / 8 = 1.1375 wide. Landscape divides by 10, for eight columns and two side
    // groups, after also taking off the side offsets and insets.
    const float w = isPortrait ? (view.Width() - gaps) / 8
                               : (view.Width() - gaps - 2 * c.baseOffsetX - (inset.left + inset.right)) / 10;
    // The width alone sets the scale and the height follows, which keeps the card's proportions:
    // with the default size, a width of 1.19 gives a scale of 0.5 and a height of 1.835.
    cardScale = w / config->originalCardSize.x;
    const float h = cardScale * config->originalCardSize.y;
    cardSize = {w, h};
    cardPaddingY = c.cardPaddingY_InPercent * h;

    // Start positions are card centres, hence the half heights and half widths here and below.
    const float topY = view.Top() - h / 2 - c.baseOffsetY - inset.top;
    float leftX = 0, rightX = 0;
    if (isPortrait) {
        // One row: a group of four at each edge, both running rightwards.
        leftX = view.Left() + w / 2 + c.baseOffsetX;
        // Starts three steps back so that the fourth pile ends at the edge. With the right edge at
        // 5, w = 1.1 and both offsets 0.1, the first centre is 0.75 and the fourth 4.35, whose
        // card ends at 4.9.
        rightX = view.Right() - w / 2 - c.baseOffsetX - 3 * (w + c.basePadding);
        _freeCellStepLeft = _freeCellStepRight = _finishStepLeft = _finishStepRight = {w + c.basePadding, 0};
        tableauStartPos = {view.Left() + w / 2 + c.tableauPaddingX, topY - h - c.tableauPaddingY};
    } else {
        // A column of four at each side, both running downwards, and the columns between them.
        leftX = view.Left() + w / 2 + c.baseOffsetX + inset.left;
        rightX = view.Right() - w / 2 - c.baseOffsetX - inset.right;
        _freeCellStepLeft = _freeCellStepRight = _finishStepLeft = _finishStepRight = {0, -(h + c.basePadding)};
        tableauStartPos = {leftX + w + c.tableauPaddingX, topY};
    }
    freeCellStartPosLeft = {leftX, topY};
    freeCellStartPosRight = {rightX, topY};
    // Left and Right in these names mean the layout direction, not the side of the screen: with
    // Left the free cells stand at the left, so the foundations take rightX.
    finishStartPosLeft = {rightX, topY};
    finishStartPosRight = {leftX, topY};
    dealStartPos = {0, view.Bottom() + c.dealOffsetY + h / 2 + inset.bottom};

    // Without this the positions in use would still be those of the previous measurement.
    UpdateLayoutDirection();
}

// Only chooses among values that CalculateLayout has stored, so a change of side needs no new
// measuring. Cards already in the position map keep their old places until their piles are
// updated.
void FreeCellVisualHelper::UpdateLayoutDirection() {
    const bool isRight = _layoutDirection() == LayoutDirection::Right;
    freeCellStartPos = isRight ? freeCellStartPosRight : freeCellStartPosLeft;
    finishedStartPos = isRight ? finishStartPosRight : finishStartPosLeft;
    _freeCellStep = isRight ? _freeCellStepRight : _freeCellStepLeft;
    _finishStep = isRight ? _finishStepRight : _finishStepLeft;
}

// Does no range check; the methods of this class that call it look the column up with at() first.
float FreeCellVisualHelper::ColumnX(int tableauIndex) const {
    return tableauStartPos.x + (cardSize.x + cardLayoutConfig.cardPaddingX) * static_cast<float>(tableauIndex);
}

// Each card lies one full step lower and one unit further in front than the card before it: with a
// top of 3 and a step of 0.5, card 2 gets y = 2 and z = -3.
glm::vec3 FreeCellVisualHelper::CardPosInTableau(const FreeCellGameData& gameData, int tableauIndex,
                                                 int cardIndex) const {
    gameData.tableauPiles.at(static_cast<size_t>(tableauIndex));  // throws for a column that is not there
    return {ColumnX(tableauIndex), tableauStartPos.y - cardPaddingY * static_cast<float>(cardIndex),
            -static_cast<float>(cardIndex + 1)};
}

glm::vec3 FreeCellVisualHelper::FreeCellPos(int index, float z) const {
    CheckGroupIndex(index);
    return {freeCellStartPos + _freeCellStep * static_cast<float>(index), z};
}

glm::vec3 FreeCellVisualHelper::FinishedPos(int index, float z) const {
    CheckGroupIndex(index);
    return {finishedStartPos + _finishStep * static_cast<float>(index), z};
}

TableauBound FreeCellVisualHelper::BoundAround(int index, glm::vec2 centre) const {
    // Half the padding on each side makes the areas of neighbouring columns meet without a gap:
    // cards 1.1 wide with a padding of 0.1 give areas 1.2 wide, which is also the distance between
    // columns.
    const float halfWidth = cardSize.x / 2 + cardLayoutConfig.cardPaddingX / 2;
    return {index, centre.x - halfWidth, centre.x + halfWidth, centre.y - cardSize.y / 2, centre.y + cardSize.y / 2};
}

TableauBound FreeCellVisualHelper::GetTableauBound(const FreeCellGameData& gameData, int index) const {
    // The whole strip below the column's top edge, however long the column grows.
    TableauBound bound = BoundAround(index, CardPosInTableau(gameData, index, 0));
    // lowest() is the most negative float; min() would be the smallest positive one and cut the
    // strip off near zero.
    bound.minY = std::numeric_limits<float>::lowest();
    return bound;
}

TableauBound FreeCellVisualHelper::GetFreeCellBound(const FreeCellGameData&, int index) const {
    return BoundAround(index, FreeCellPos(index, 0));
}

TableauBound FreeCellVisualHelper::GetFinishedBound(const FreeCellGameData&, int index) const {
    return BoundAround(index, FinishedPos(index, 0));
}

void FreeCellVisualHelper::UpdateAllPositionMaps(const FreeCellGameData& gameData) {
    UpdateTableauPositionMap(gameData, IdsOf(gameData.tableauPiles));
    UpdateFreeCellPositionMap(gameData, IdsOf(gameData.freeCells));
    UpdateFinishPositionMap(gameData, IdsOf(gameData.finishedPiles));
}

void FreeCellVisualHelper::UpdateAllPositionMaps(const FreeCellGameData& gameData,
                                                 const std::vector<int>& collectionIds) {
    for (const int id : collectionIds) {
        if (FreeCellConstant::IsTableauPile(id)) {
            UpdateTableauPositionMap(gameData, {id});
        } else if (FreeCellConstant::IsFreeCellPile(id)) {
            UpdateFreeCellPositionMap(gameData, {id});
        } else if (FreeCellConstant::IsFinishedPile(id)) {
            UpdateFinishPositionMap(gameData, {id});
        }
    }
}

void FreeCellVisualHelper::UpdateTableauPositionMap(const FreeCellGameData& gameData,
                                                    const std::vector<int>& collectionIds) {
    const auto& c = cardLayoutConfig;
    // The safe area is stored in pixels, so it is converted here before it can be added to world
    // units.
    const float floor =
        cameraAutoSize->Bottom() + c.floorOffsetY + safeAreaBottom / CardLayoutRows::kInsetPixelsPerUnit;

    for (const int id : collectionIds) {
        // The id serves directly as the index, which relies on the column ids starting at 0. An id
        // beyond the last column throws.
        const CardCollection& column = gameData.tableauPiles.at(static_cast<size_t>(id));
        const int n = column.Count();
        const int run = FreeCellUtils::GetRunsCount(column);
        // The run is the last cards of the column; the fixed ones lie above it on the screen and
        // are placed first.
        const int fixed = n - run;

        // How far the column, with a full step under each of its cards, would reach below the floor.
        float overflow =
            std::max(0.f, floor - (tableauStartPos.y - static_cast<float>(n) * cardPaddingY - cardSize.y / 2));
        // The overflow counts n steps although only n - 1 lie between the cards. A column that has
        // to be squeezed therefore ends with its last card one run step above the floor.
        float fixedStep = cardPaddingY;
        float runStep = cardPaddingY;

        // The cards under the run give up their spacing first, the run next, those cards again, and whatever is
        // still missing comes off the run. Each allowance is a share of the full step, never of a reduced one.
        const auto take = [&overflow](int count, float allowance, float& step) {
            // Also prevents a division by zero when the whole column is one run and no fixed cards
            // remain.
            if (count <= 0 || overflow <= 0) return;
            const float t = std::min(overflow, allowance);
            step -= t / static_cast<float>(count);
            overflow -= t;
        };
        const auto allowance = [this](int count, float share) {
            return cardPaddingY * static_cast<float>(count) * share;
        };
        // Example: 6 fixed cards, a run of 4, a step of 0.5, shares of 0.2, 0.25 and 0.1, and an
        // overflow of 1.6. The fixed cards give 0.6 (step 0.4), the run 0.5 (step 0.375), the
        // fixed cards another 0.3 (step 0.35), and the run the last 0.2 (step 0.325).
        take(fixed, allowance(fixed, c.maxSqueezeUnmovable1), fixedStep);
        take(run, allowance(run, c.maxSqueezeMovable), runStep);
        take(fixed, allowance(fixed, c.maxSqueezeUnmovable2), fixedStep);
        // The whole remainder is the allowance, so this call has no cap. With the default shares
        // of 0 the three calls before it take nothing and the run bears everything.
        take(run, overflow, runStep);

        const float x = ColumnX(id - FreeCellConstant::kTableauPileStartId);
        float y = tableauStartPos.y;
        for (int i = 0; i < n; ++i) {
            cardPositionMap[column[i]] = {x, y, -static_cast<float>(i + 1)};
            // The step belongs to the card just placed, so the last fixed card's step decides
            // where the run begins.
            y -= i < fixed ? fixedStep : runStep;
        }
    }
}

void FreeCellVisualHelper::UpdateFreeCellPositionMap(const FreeCellGameData& gameData,
                                                     const std::vector<int>& collectionIds) {
    for (const int id : collectionIds) {
        // An index past the fourth cell throws here, before any card of that pile is written.
        const glm::vec3 position = FreeCellPos(id - FreeCellConstant::kFreeCellPileStartId, -1);
        for (const int cardId : gameData.Pile(id)) cardPositionMap[cardId] = position;
    }
}

void FreeCellVisualHelper::UpdateFinishPositionMap(const FreeCellGameData& gameData,
                                                   const std::vector<int>& collectionIds) {
    for (const int id : collectionIds) {
        const CardCollection& pile = gameData.Pile(id);
        for (int j = 0; j < pile.Count(); ++j) {
            // Cards of one foundation share x and y; z alone keeps the latest card in front.
            cardPositionMap[pile[j]] =
                FinishedPos(id - FreeCellConstant::kFinishedPileStartId, -static_cast<float>(j + 1));
        }
    }
}

// Reads the last card's place from the map, so the column has to be up to date there; a last card
// that was never placed throws. The step added is the full one even if the column is squeezed:
// with five cards, the last at y = 1.2, and a step of 0.5, the result is y = 0.7 and z = -6. An
// empty column gives its top place with z = -1.
glm::vec3 FreeCellVisualHelper::GetHintPos(const FreeCellGameData& gameData, int tableauId) const {
    const CardCollection& column = gameData.tableauPiles.at(static_cast<size_t>(tableauId));
    const float x = ColumnX(tableauId - FreeCellConstant::kTableauPileStartId);
    const float y =
        column.Count() == 0 ? tableauStartPos.y : cardPositionMap.at(column[column.Count() - 1]).y - cardPaddingY;
    // Where the next card of the column would lie.
    return {x, y, -static_cast<float>(column.Count() + 1)};
}

// The result is sorted by card id, not in the order asked for, and a repeated id appears once.
std::map<int, float> FreeCellVisualHelper::GetCardZs(const std::vector<int>& cardIds) const {
    std::map<int, float> zs;
    for (const int id : cardIds) zs[id] = cardPositionMap.at(id).z;
    return zs;
}

}  // namespace Solitaire::FreeCell
