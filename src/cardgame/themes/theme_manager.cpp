#include "cardgame/themes/theme_manager.h"

#include <algorithm>

#include "cardgame/signals.h"

namespace Solitaire {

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
}

}  // namespace Solitaire
