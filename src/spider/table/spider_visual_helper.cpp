/*
 * Works out the geometry of a Spider table and then the resting place of each card.
 * CalculateLayout turns the preset row, the visible world and the safe area into sizes, spacings
 * and start positions for both sides, and UpdateLayoutDirection copies those of the player's side
 * into the current ones. The position functions build on these members, so a layout has to come
 * first. Neither a new layout nor a change of side touches cardPositionMap, so the maps have to be
 * updated after either. GetHintPos and GetCardZs read that map and need their cards placed
 * beforehand.
 */
#include "spider/table/spider_visual_helper.h"

#include <algorithm>
#include <limits>

#include "spider/rules/spider_user_data.h"
#include "spider/rules/spider_utils.h"
#include "table/card_layout_rows.h"

namespace Solitaire::Spider {
namespace {

using GameCore::JsonNode;

constexpr const char* kLayoutFile = "spider_layout.json";

// The columns always keep this much of the world below their last card, whatever the preset says.
constexpr float kBottomMargin = 0.8f;

}  // namespace

// These strings are the keys of a row in the layout asset, so a renamed key has to change in the
// asset as well.
void SpiderCardLayoutConfig::CardLayoutInfo::MapFields(JsonNode& json) {
    json.Field("resolutionName", resolutionName);
    json.Field("cardPaddingX", cardPaddingX);
    json.Field("dealOffsetX", dealOffsetX);
    json.Field("dealOffsetY", dealOffsetY);
    json.Field("tableauPaddingX", tableauPaddingX);
    json.Field("tableauOffsetX", tableauOffsetX);
    json.Field("tableauOffsetY", tableauOffsetY);
    json.Field("finishOffsetY", finishOffsetY);
    json.Field("cardPaddingY_Down_InPercent", cardPaddingY_Down_InPercent);
    json.Field("cardPaddingY_Up_InPercent", cardPaddingY_Up_InPercent);
    json.Field("cardDealPadding_InPercent", cardDealPadding_InPercent);
    json.Field("cardFinishedPadding_InPercent", cardFinishedPadding_InPercent);
    json.Field("maxSqueezeUnreveal", maxSqueezeUnreveal);
    json.Field("maxSqueezeUnmovable1", maxSqueezeUnmovable1);
    json.Field("maxSqueezeUnmovable2", maxSqueezeUnmovable2);
    json.Field("maxSqueezeMovable", maxSqueezeMovable);
}

std::shared_ptr<const SpiderCardLayoutConfig> SpiderCardLayoutConfig::Load() {
    // A function-local static: the asset is read on the first call, and later calls share the same
    // read-only object.
    static const auto config =
        std::make_shared<SpiderCardLayoutConfig>(GameCore::LoadAsset<SpiderCardLayoutConfig>(kLayoutFile));
    return config;
}

std::optional<SpiderCardLayoutConfig::CardLayoutInfo> SpiderCardLayoutConfig::GetCardLayoutInfo() const {
    return CardLayoutRows::RowForScreen(_preset.get(), _cardLayoutInfos);
}

void SpiderCardLayoutConfig::MapFields(JsonNode& json) {
    CardLayoutRows::MapPreset(json, _preset);
    json.Field("originalCardSize", originalCardSize);
    CardLayoutRows::MapRows(json, _cardLayoutInfos);
}

void SpiderVisualHelper::CalculateLayout() {
    // The row is chosen afresh at each layout, so a changed screen shape can bring other paddings.
    // It is copied, since the position functions read it long after this call.
    const auto row = config->GetCardLayoutInfo();
    if (!row) throw std::logic_error("The Spider card layout has no rows");
    cardLayoutConfig = *row;
    const CardLayoutInfo& c = cardLayoutConfig;

    // The members keep the insets in pixels and the locals hold them in world units.
    // UpdateTableauPositionMap converts safeAreaBottom itself, so storing a converted value here
    // would divide it twice.
    const Screen::Insets insets = Screen::SafeAreaInsets();
    safeAreaTop = insets.top;
    safeAreaBottom = insets.bottom;
    safeAreaLeft = insets.left;
    safeAreaRight = insets.right;
    const float insetTop = safeAreaTop / CardLayoutRows::kInsetPixelsPerUnit;
    const float insetBottom = safeAreaBottom / CardLayoutRows::kInsetPixelsPerUnit;
    const float insetLeft = safeAreaLeft / CardLayoutRows::kInsetPixelsPerUnit;
    const float insetRight = safeAreaRight / CardLayoutRows::kInsetPixelsPerUnit;

    const CameraAutoSize& view = *cameraAutoSize;
    _isPortrait = DeviceScreen::Orientation == Orientation::Portrait;

    // Ten columns across in portrait; in landscape an eleventh holds the stock and the finished piles.
    const float w =
        _isPortrait
            ? (view.Width() - 9 * c.cardPaddingX - 2 * c.tableauPaddingX) / 10
            : (view.Width() - 10 * c.cardPaddingX - 2 * c.tableauPaddingX - c.dealOffsetX - (insetLeft + insetRight)) /
                  11;
    // The width alone decides the scale, and the height follows from the original proportions. In
    // portrait, a view 12 wide with a cardPaddingX of 0.1 and a tableauPaddingX of 0.05 gives w =
    // (12 - 0.9 - 0.1) / 10 = 1.1. With an original card of 2.38 by 3.67 the scale is about 0.462
    // and h about 1.70.
    cardScale = w / config->originalCardSize.x;
    const float h = cardScale * config->originalCardSize.y;
    cardSize = {w, h};

    cardPaddingY_Down = c.cardPaddingY_Down_InPercent * h;
    cardPaddingY_Up = c.cardPaddingY_Up_InPercent * h;
    // Stock and finished piles fan out sideways in portrait and downwards in landscape, so their
    // spacing is a share of the card's side along that direction.
    const float basis = _isPortrait ? w : h;
    cardDealPadding = c.cardDealPadding_InPercent * basis;
    cardFinishedPadding = c.cardFinishedPadding_InPercent * basis;

    if (_isPortrait) {
        // The stock and the finished piles share a row at the top, and the columns hang below it. Both keep the same
        // margin from the sides, so that where the row's margin is the tableau's, the outer stock pile and the outer
        // finished pile stand over the outer columns.
        const float rowY = view.Top() - h / 2 - c.dealOffsetY - insetTop;
        // Positions are card centres, so a full card height plus tableauOffsetY leaves a gap of
        // exactly that offset under the top row. The columns fill the width, hence one start for
        // both sides.
        const glm::vec2 tableau{view.Left() + c.tableauPaddingX + w / 2, rowY - h - c.tableauOffsetY};
        tableauStartPosLeft = tableauStartPosRight = tableau;
        // The start is where pile 4 lies, and pile 0 ends up four steps to its left. Starting four
        // paddings further in puts pile 0 exactly at the margin. The finished piles below do the
        // same with seven steps, for the last of eight piles.
        dealStartPosLeft = {view.Left() + w / 2 + c.dealOffsetX + 4 * cardDealPadding, rowY};
        finishStartPosLeft = {view.Right() - c.dealOffsetX - w / 2 - 7 * cardFinishedPadding, rowY};
        dealStartPosRight = {view.Right() - w / 2 - c.dealOffsetX, rowY};
        finishStartPosRight = {view.Left() + c.dealOffsetX + w / 2, rowY};
    } else {
        // A column at one side: the finished piles at its top and the stock at its bottom.
        const float sideLeft = view.Left() + w / 2 + c.dealOffsetX + insetLeft;
        const float sideRight = view.Right() - w / 2 - c.dealOffsetX - insetRight;
        // The stock steps downwards from its start, so four paddings are added to keep pile 0
        // above the bottom margin and the safe area.
        const float stockY = view.Bottom() + h / 2 + c.dealOffsetY + insetBottom + 4 * cardDealPadding;
        const float finishedY = view.Top() - h / 2 - c.finishOffsetY;
        dealStartPosLeft = {sideLeft, stockY};
        finishStartPosLeft = {sideLeft, finishedY};
        dealStartPosRight = {sideRight, stockY};
        finishStartPosRight = {sideRight, finishedY};

        const float tableauY = view.Top() - h / 2 - c.tableauOffsetY;
        // tableauOffsetX pushes the columns away from the side column, so it is added here and
        // subtracted in the mirrored layout below.
        tableauStartPosLeft = {sideLeft + w + c.tableauPaddingX + c.tableauOffsetX, tableauY};
        tableauStartPosRight = {view.Left() + c.tableauPaddingX + w / 2 - c.tableauOffsetX + insetLeft, tableauY};
    }

    // Without this the current start positions would still be those of the previous layout.
    UpdateLayoutDirection();
}

void SpiderVisualHelper::UpdateLayoutDirection() {
    _isRight = Record<SpiderUserData>().layoutDirection == LayoutDirection::Right;
    dealStartPos = _isRight ? dealStartPosRight : dealStartPosLeft;
    finishedStartPos = _isRight ? finishStartPosRight : finishStartPosLeft;
    tableauStartPos = _isRight ? tableauStartPosRight : tableauStartPosLeft;
}

int SpiderVisualHelper::OuterDealIndex() const {
    // The stock steps away from its start towards the table's middle only in a row at the top that ends at the right.
    return _isPortrait && _isRight ? SpiderConstant::kDealPileCount - 1 : 0;
}

float SpiderVisualHelper::ColumnX(int tableauIndex) const {
    return tableauStartPos.x + (cardSize.x + cardLayoutConfig.cardPaddingX) * static_cast<float>(tableauIndex);
}

glm::vec3 SpiderVisualHelper::CardPosInTableau(const SpiderGameData& spiderData, int tableauIndex,
                                               int cardIndex) const {
    const CardCollection& column = spiderData.tableauPiles.at(static_cast<size_t>(tableauIndex));
    if (cardIndex < 0 || cardIndex > column.Count()) throw std::out_of_range("No such place in the column");

    float y = tableauStartPos.y;
    // Each step depends on the card above the gap, not on the card being placed. A cardIndex equal
    // to the count is allowed and gives the place of the next card to be added.
    for (int i = 0; i < cardIndex; ++i) y -= column.CardAt(i).isReveal ? cardPaddingY_Up : cardPaddingY_Down;
    return {ColumnX(tableauIndex), y, -static_cast<float>(cardIndex + 1)};
}

glm::vec3 SpiderVisualHelper::CardPosInDeal(int dealIndex) const {
    if (dealIndex < 0 || dealIndex >= SpiderConstant::kDealPileCount) throw std::out_of_range("No such stock pile");

    // Pile 4 lies at the start and in front; the others step away from it.
    const float a = static_cast<float>(SpiderConstant::kDealPileCount - 1 - dealIndex);
    // The distance a also serves as z: pile 4 gets 0 and pile 0 gets 4, which puts it furthest
    // back.
    if (_isPortrait) return {dealStartPos.x - cardDealPadding * a, dealStartPos.y, a};
    return {dealStartPos.x, dealStartPos.y - cardDealPadding * a, a};
}

TableauBound SpiderVisualHelper::GetTableauBound(const SpiderGameData& gameData, int tableauIndex) const {
    const float centre = CardPosInTableau(gameData, tableauIndex, 0).x;
    // Half of the gap belongs to each neighbour, so adjacent bounds meet without a dead strip.
    // With cards 1 wide and a padding of 0.1, half is 0.55 and the columns stand 1.1 apart.
    const float half = cardSize.x / 2 + cardLayoutConfig.cardPaddingX / 2;
    return {tableauIndex, centre - half, centre + half, std::numeric_limits<float>::lowest(),
            std::numeric_limits<float>::max()};
}

void SpiderVisualHelper::UpdateAllPositionMaps(const SpiderGameData& gameData) {
    const auto idsOf = [](const auto& piles) {
        std::vector<int> ids;
        for (const CardCollection& pile : piles) ids.push_back(pile.Id());
        return ids;
    };
    UpdateTableauPositionMap(gameData, idsOf(gameData.tableauPiles));
    UpdateDealPositionMap(gameData, idsOf(gameData.dealPiles));
    UpdateFinishPositionMap(gameData, idsOf(gameData.finishedPiles));
}

// A column that has lost cards belongs in the list as much as the one that gained them: its
// squeeze may loosen, which moves the cards left behind.
void SpiderVisualHelper::UpdateAllPositionMaps(const SpiderGameData& gameData, const std::vector<int>& collectionIds) {
    for (const int id : collectionIds) {
        if (SpiderConstant::IsTableauPile(id)) {
            UpdateTableauPositionMap(gameData, {id});
        } else if (SpiderConstant::IsDealPile(id)) {
            UpdateDealPositionMap(gameData, {id});
        } else if (SpiderConstant::IsFinishedPile(id)) {
            UpdateFinishPositionMap(gameData, {id});
        }
    }
}

void SpiderVisualHelper::UpdateTableauPositionMap(const SpiderGameData& gameData,
                                                  const std::vector<int>& collectionIds) {
    const CardLayoutInfo& c = cardLayoutConfig;
    const CameraAutoSize& view = *cameraAutoSize;
    const float limit = view.Bottom() + kBottomMargin + safeAreaBottom / CardLayoutRows::kInsetPixelsPerUnit;

    for (const int id : collectionIds) {
        const CardCollection& column = gameData.Pile(id);
        const int n = column.Count();
        const int u = SpiderUtils::GetUnrevealCount(column);
        const int r = SpiderUtils::GetRunsCount(column);

        // The face-up cards under the run; the first of them travels with the run's spacing, since it is where
        // the run would be put back.
        int m = n - u - r;
        // With n = 10, u = 3 and r = 4, m starts at 3 and becomes 2 while M becomes 5. Cards 0 to
        // 2 are then followed by dDown, cards 3 and 4 by dUnmovable and cards 5 to 9 by dMovable.
        int M = r;
        if (m > 0) {
            --m;
            ++M;
        }

        float dDown = cardPaddingY_Down;
        float dUnmovable = cardPaddingY_Up;
        float dMovable = cardPaddingY_Up;

        // The lower edge of the column at full spacing. It counts a step after the last card too,
        // so when there are face-up cards it lies one face-up spacing below the last card's real
        // edge.
        const float end = tableauStartPos.y - static_cast<float>(u) * dDown -
                          static_cast<float>(n - u) * cardPaddingY_Up - cardSize.y / 2;
        float need = std::max(0.f, limit - end);

        // Each group gives up to its share of its spacing, the least needed first; the run gives last.
        const auto take = [&need](int count, float allowance, float& step) {
            if (need <= 0 || count <= 0) return;
            // With two cards spaced 0.6, a share of 0.5 and a need of 0.9, the allowance is 0.6:
            // the step drops to 0.3 and a need of 0.3 passes to the next group.
            const float x = std::min(need, allowance);
            need -= x;
            step -= x / static_cast<float>(count);
        };
        const float fu = static_cast<float>(u), fm = static_cast<float>(m), fM = static_cast<float>(M);
        take(u, fu * cardPaddingY_Down * c.maxSqueezeUnreveal, dDown);
        // This share and maxSqueezeUnmovable2 are both measured against the full spacing, not
        // against what the first squeeze left. Together they must stay at 1 or below, or a long
        // column could turn the step negative and make the cards climb.
        take(m, fm * cardPaddingY_Up * c.maxSqueezeUnmovable1, dUnmovable);
        take(M, fM * cardPaddingY_Up * c.maxSqueezeMovable, dMovable);
        take(m, fm * cardPaddingY_Up * c.maxSqueezeUnmovable2, dUnmovable);
        // The allowance is the whole remaining need, so this last call has no limit from the
        // preset and fits the column whatever is left over.
        take(M, need, dMovable);

        const float x = ColumnX(id);
        float y = tableauStartPos.y;
        for (int i = 0; i < n; ++i) {
            cardPositionMap[column[i]] = {x, y, -static_cast<float>(i + 1)};
            y -= i < u ? dDown : i < u + m ? dUnmovable : dMovable;
        }
    }
}

void SpiderVisualHelper::UpdateDealPositionMap(const SpiderGameData& spiderData,
                                               const std::vector<int>& collectionIds) {
    for (const int id : collectionIds) {
        const CardCollection& pile = spiderData.Pile(id);
        // All cards of a stock pile share one place, including the z, so nothing here orders them
        // among themselves.
        const glm::vec3 position = CardPosInDeal(id - SpiderConstant::kDealPileStartId);
        for (const int cardId : pile) cardPositionMap[cardId] = position;
    }
}

glm::vec2 SpiderVisualHelper::CardPosInFinished(int finishedIndex) const {
    const float b = static_cast<float>(finishedIndex);
    return _isPortrait ? glm::vec2(finishedStartPos.x + cardFinishedPadding * b, finishedStartPos.y)
                       : glm::vec2(finishedStartPos.x, finishedStartPos.y - cardFinishedPadding * b);
}

void SpiderVisualHelper::UpdateFinishPositionMap(const SpiderGameData& spiderData,
                                                 const std::vector<int>& collectionIds) {
    for (const int id : collectionIds) {
        const CardCollection& pile = spiderData.Pile(id);
        const glm::vec2 at = CardPosInFinished(id - SpiderConstant::kFinishedPileStartId);
        // Later piles lie in front of earlier ones, and each card in front of the one it covers.
        for (int j = 0; j < pile.Count(); ++j) {
            // Pile ids start at 20, so the first pile runs from z 0 down to -12 and pile 21 from
            // -13 to -25. The 13 is the length of a full suit; a longer pile would overlap the
            // depths of the next one.
            cardPositionMap[pile[j]] = {at, static_cast<float>(260 - 13 * id - j)};
        }
    }
}

// Works from the squeezed place of the column's last card but adds an unsqueezed face-up step. An
// empty column gives its start. The id doubles as the column index, since column ids begin at 0.
glm::vec3 SpiderVisualHelper::GetHintPos(const SpiderGameData& spiderData, int tableauId) const {
    const CardCollection& column = spiderData.Pile(tableauId);
    const float y =
        column.IsEmpty() ? tableauStartPos.y : cardPositionMap.at(column[column.Count() - 1]).y - cardPaddingY_Up;
    // The last card lies at minus the count and the next one would lie one further in front, so
    // the hint comes in front of both.
    return {ColumnX(tableauId), y, -static_cast<float>(column.Count() + 2)};
}

std::map<int, float> SpiderVisualHelper::GetCardZs(const std::vector<int>& cardIds) const {
    std::map<int, float> zs;
    for (const int id : cardIds) {
        // A plain lookup with find keeps the map unchanged, where operator[] would invent a place
        // at the origin for an unknown card.
        const auto entry = cardPositionMap.find(id);
        if (entry == cardPositionMap.end()) throw std::out_of_range("The card has not been placed yet");
        zs[id] = entry->second.z;
    }
    return zs;
}

}  // namespace Solitaire::Spider
