#include "cardgame/themes/theme_manager.h"

#include <algorithm>

#include <fmt/core.h>

#include "cardgame/signals.h"

namespace Solitaire {
namespace {

// The table has no use for a list without a theme, nor for a front that leaves a card bare: it could deal nothing.
template <class Theme>
void CheckShelf(const std::vector<Theme>& themes, const char* list) {
    if (themes.empty()) throw GameCore::JsonError(fmt::format("\"{}\" lists no theme", list));
}

// A card is drawn at the size that its drawings state, so a drawing that states far more than a card (a damaged one)
// would be drawn as large, however small the table shows its cards. A card's own drawing may stand out of the card by a
// quarter of it, for its edge and its shadow; what is laid on a face must fit within the card.
void CheckFitsACard(const Platform::Sprite& sprite, float room) {
    const glm::vec2 card = CardDesign::Get().size;
    const glm::vec2 stated = sprite.Size() / Platform::Sprite::kUnitsPerWorldUnit;
    if (stated.x <= card.x * room && stated.y <= card.y * room) return;
    throw GameCore::JsonError(fmt::format("the drawing art/{}.svg states {} by {}, too large for a card of {} by {}",
                                          sprite.Name(), stated.x, stated.y, card.x, card.y));
}

constexpr float kCardDrawingRoom = 1.25f;

void CheckDressesEveryCard(const CardFrontTheme& front) {
    try {
        for (const Suit suit : {Suit::Club, Suit::Diamond, Suit::Heart, Suit::Spade}) {
            for (int rank = 1; rank <= kCardsPerSuit; ++rank) {
                const CardSprites sprites = front.GetCardSprites(static_cast<Rank>(rank), suit);
                CheckFitsACard(sprites.front, kCardDrawingRoom);
                for (const auto& part : {sprites.rank, sprites.smallSuit, sprites.bigSuit}) CheckFitsACard(part, 1);
            }
        }
    } catch (const std::out_of_range& error) {
        throw GameCore::JsonError(error.what());
    }
}

}  // namespace

template <class Theme>
template <class Signal>
void ThemeManager::Shelf<Theme>::Choose(const std::string& id, bool fireSignal) {
    if (all.empty()) throw std::logic_error("There is no theme to choose");

    const std::string lastId = chosen ? Current().Id() : "";
    const auto found = std::ranges::find(all, id, &Theme::Id);
    chosen = found == all.end() ? 0 : found - all.begin();
    if (fireSignal) SignalHub::Fire(Signal{.lastId = lastId, .id = Current().Id()});
}

std::shared_ptr<ThemeManager> ThemeManager::Load() {
    return std::make_shared<ThemeManager>(GameCore::LoadAsset<ThemeManager>("themes.json"));
}

void ThemeManager::SetCardFrontTheme(const std::string& id, bool fireSignal) {
    _cardFrontThemes.Choose<CardFrontChangedSignal>(id, fireSignal);
}

void ThemeManager::SetCardBackTheme(const std::string& id, bool fireSignal) {
    _cardBackThemes.Choose<CardBackChangedSignal>(id, fireSignal);
}

void ThemeManager::SetBackgroundTheme(const std::string& id, bool fireSignal) {
    _backgroundThemes.Choose<BackgroundChangedSignal>(id, fireSignal);
}

CardSprites ThemeManager::GetCardSprites(const Card& card) const {
    CardSprites sprites{.back = CardBackTheme().Sprite()};
    CardFrontTheme().GetCardSprites(card, sprites);
    return sprites;
}

void ThemeManager::MapFields(GameCore::JsonNode& json) {
    json.Field("cardFronts", _cardFrontThemes.all);
    json.Field("cardBacks", _cardBackThemes.all);
    json.Field("backgrounds", _backgroundThemes.all);
    if (!json.IsReading()) return;
    CheckShelf(_cardFrontThemes.all, "cardFronts");
    CheckShelf(_cardBackThemes.all, "cardBacks");
    CheckShelf(_backgroundThemes.all, "backgrounds");
    for (const auto& front : _cardFrontThemes.all) CheckDressesEveryCard(front);
    for (const auto& back : _cardBackThemes.all) CheckFitsACard(back.Sprite(), kCardDrawingRoom);
}

}  // namespace Solitaire
