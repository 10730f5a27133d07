// The themes there are, and the three that are in use. It only chooses: the games repaint, and a boot job remembers
// the choice, when they hear its signals.
#pragma once

#include <optional>

#include "cardgame/themes/themes.h"

namespace Solitaire {

class ThemeManager {
public:
    // From assets/themes.json.
    static std::shared_ptr<ThemeManager> Load();

    const std::vector<Solitaire::CardFrontTheme>& CardFrontThemes() const { return _cardFrontThemes.all; }
    const std::vector<Solitaire::CardBackTheme>& CardBackThemes() const { return _cardBackThemes.all; }
    const std::vector<Solitaire::BackgroundTheme>& BackgroundThemes() const { return _backgroundThemes.all; }

    // These throw until one has been set.
    const Solitaire::CardFrontTheme& CardFrontTheme() const { return _cardFrontThemes.Current(); }
    const Solitaire::CardBackTheme& CardBackTheme() const { return _cardBackThemes.Current(); }
    const Solitaire::BackgroundTheme& BackgroundTheme() const { return _backgroundThemes.Current(); }

    // An unknown id stands for the first of the list. The signal is fired when asked for, change or no change.
    void SetCardFrontTheme(const std::string& id, bool fireSignal);
    void SetCardBackTheme(const std::string& id, bool fireSignal);
    void SetBackgroundTheme(const std::string& id, bool fireSignal);

    CardSprites GetCardSprites(const Card& card) const;

    void MapFields(GameCore::JsonNode& json);

private:
    template <class Theme>
    struct Shelf {
        const Theme& Current() const {
            if (!chosen) throw std::logic_error("No theme has been set");
            return all[*chosen];
        }

        template <class Signal>
        void Choose(const std::string& id, bool fireSignal);

        std::vector<Theme> all;
        std::optional<size_t> chosen;
    };

    Shelf<Solitaire::CardFrontTheme> _cardFrontThemes;
    Shelf<Solitaire::CardBackTheme> _cardBackThemes;
    Shelf<Solitaire::BackgroundTheme> _backgroundThemes;
};

}  // namespace Solitaire
