// The three things that dress the table, each chosen by itself.
#pragma once

#include <array>

#include "cardgame/cards/card.h"
#include "cardgame/ui/asset_file.h"

namespace Solitaire {

// Where a face's rank and suits sit, from the card's centre in world units at scale 1.
struct FaceOffsets {
    glm::vec2 rank{0}, smallSuit{0}, bigSuit{0};
};

// The five pictures that make up a card, and where its face's three lie.
struct CardSprites {
    Platform::Sprite front, back, rank, smallSuit, bigSuit;
    FaceOffsets offsets;
};

// A theme that is one picture.
class SpriteTheme {
public:
    const std::string& Id() const { return _id; }
    Platform::Sprite Sprite() const { return _sprite; }

    void MapFields(GameCore::JsonNode& json);

private:
    std::string _id;
    Platform::Sprite _sprite;
};

class BackgroundTheme : public SpriteTheme {};
class CardBackTheme : public SpriteTheme {};

// A set of faces. Rows say which cards each sprite serves, and a later row overrides an earlier one.
class CardFrontTheme {
public:
    class SpriteDefine {
    public:
        const std::vector<int>& RankValues() const { return _rankValues; }
        const std::vector<Suit>& SuitValues() const { return _suitValues; }
        Platform::Sprite Sprite() const { return _sprite; }

        // Reads a template such as "1-13:H,D" or "11,12,13:S". Throws for any other form.
        void Parse();

        void MapFields(GameCore::JsonNode& json);

    private:
        std::string _template;
        Platform::Sprite _sprite;
        std::vector<int> _rankValues;
        std::vector<Suit> _suitValues;
    };

    const std::string& Id() const { return _id; }
    const std::string& Title() const { return _title; }

    // All but the back. Throws for a card that no row covers.
    CardSprites GetCardSprites(Rank rank, Suit suit) const;
    void GetCardSprites(const Card& card, CardSprites& cardSprites) const;

    void Initialize();

    void MapFields(GameCore::JsonNode& json);

private:
    using Table = std::array<std::array<Platform::Sprite, kCardsPerSuit>, 4>;

    static Table Tabulate(std::vector<SpriteDefine>& rows);

    std::string _id;
    std::string _title;
    Platform::Sprite _front;
    FaceOffsets _offsets;  // those of card.json, unless the front's own lettering needs others
    std::vector<SpriteDefine> _ranks, _smallSuits, _bigSuits;
    Table _cachedRanks, _cachedSmallSuits, _cachedBigSuits;
    bool _initialized = false;
};

// How a face is put together and what else is drawn on and around cards, from assets/card.json. Lengths are world
// units at scale 1.
struct CardDesign {
    static const CardDesign& Get();

    void MapFields(GameCore::JsonNode& json);

    glm::vec2 size;
    FaceOffsets offsets;
    Platform::Sprite highlight, cover, emptyPile, freeCell, foundation, finishedPile;
};

}  // namespace Solitaire
