/*
 * Reads the themes and the card design from JSON, and turns the rows of a card front into tables
 * by suit and rank. CardFrontTheme::MapFields reads the rows and ends with Initialize, which
 * parses them and fills the tables. GetCardSprites then only looks cards up, so a front has to be
 * read before it is asked for one.
 */
#include "cardgame/themes/themes.h"

#include <utility>

#include "platform/core/strings.h"

namespace Solitaire {
namespace {

using GameCore::JsonNode;
using Strings::Split;

int ParseRank(std::string_view text) {
    // Text that is no number becomes 0, which the range check refuses like any other bad rank.
    // Parse relies on the exception's type.
    const int rank = Strings::ParseInt(text).value_or(0);
    if (rank < 1 || rank > kCardsPerSuit) throw std::out_of_range("not a rank");
    return rank;
}

}  // namespace

void SpriteTheme::MapFields(JsonNode& json) {
    json.Field("id", _id);
    json.Field("sprite", _sprite);
}

// The handler covers the whole body, so a bad rank and a missing colon, where parts.at(1) throws,
// both end as a JsonError that quotes the template.
void CardFrontTheme::SpriteDefine::Parse() try {
    const auto parts = Split(_template, ':');
    _rankValues.clear();
    _suitValues.clear();

    // "1-13:H,D" gives the ends 1 and 13 and so every rank between them; "11,12,13:S" has no
    // hyphen and is read as a list.
    if (const auto ends = Split(parts.at(0), '-'); ends.size() > 1) {
        for (int rank = ParseRank(ends[0]); rank <= ParseRank(ends[1]); ++rank) _rankValues.push_back(rank);
    } else {
        for (const auto rank : Split(parts[0], ',')) _rankValues.push_back(ParseRank(rank));
    }
    for (const auto suit : Split(parts.at(1), ',')) _suitValues.push_back(SuitConverter::Convert(suit));
} catch (const std::out_of_range&) {
    throw GameCore::JsonError("\"" + _template + "\" is not a template of cards");
}

void CardFrontTheme::SpriteDefine::MapFields(JsonNode& json) {
    json.Field("template", _template);
    json.Field("sprite", _sprite);
}

CardSprites CardFrontTheme::GetCardSprites(Rank rank, Suit suit) const {
    CardSprites sprites;
    GetCardSprites(Card(suit, rank, true), sprites);
    return sprites;
}

void CardFrontTheme::GetCardSprites(const Card& card, CardSprites& cardSprites) const {
    const auto from = [&](const Table& table) {
        // Ranks count from 1 and columns from 0, so a king, 13, is in column 12. An empty sprite
        // means that no row filled the place.
        const Platform::Sprite sprite = table.at(static_cast<int>(card.suit)).at(card.RankValue() - 1);
        if (!sprite) throw std::out_of_range("The card front " + _id + " lacks a picture for " + card.ToString());
        return sprite;
    };
    cardSprites.front = _front;
    cardSprites.offsets = _offsets;
    cardSprites.rank = from(_cachedRanks);
    cardSprites.smallSuit = from(_cachedSmallSuits);
    cardSprites.bigSuit = from(_cachedBigSuits);
}

void CardFrontTheme::Initialize() {
    // Only the first call builds the tables; later ones return at once.
    if (std::exchange(_initialized, true)) return;
    _cachedRanks = Tabulate(_ranks);
    _cachedSmallSuits = Tabulate(_smallSuits);
    _cachedBigSuits = Tabulate(_bigSuits);
}

CardFrontTheme::Table CardFrontTheme::Tabulate(std::vector<SpriteDefine>& rows) {
    Table table;
    for (SpriteDefine& row : rows) {
        row.Parse();
        for (const Suit suit : row.SuitValues()) {
            // "11,12,13:S" fills columns 10 to 12 of the spades' row.
            for (const int rank : row.RankValues()) table[static_cast<int>(suit)][rank - 1] = row.Sprite();
        }
    }
    return table;
}

void CardFrontTheme::MapFields(JsonNode& json) {
    json.Field("id", _id);
    json.Field("title", _title);
    json.Field("front", _front);
    // Set before the offsets are read, so that the front's own values replace the design's and not
    // the other way round.
    if (json.IsReading()) _offsets = CardDesign::Get().offsets;
    json.Field("rankOffset", _offsets.rank);
    json.Field("smallSuitOffset", _offsets.smallSuit);
    json.Field("bigSuitOffset", _offsets.bigSuit);
    json.Field("ranks", _ranks);
    json.Field("smallSuits", _smallSuits);
    json.Field("bigSuits", _bigSuits);
    // Last, because it needs the three lists of rows.
    Initialize();
}

const CardDesign& CardDesign::Get() {
    // Loaded on the first call and shared from then on. If loading throws, the next call tries
    // again.
    static const auto design = GameCore::LoadAsset<CardDesign>("card.json");
    return design;
}

void CardDesign::MapFields(JsonNode& json) {
    json.Field("size", size);
    json.Field("rankOffset", offsets.rank);
    json.Field("smallSuitOffset", offsets.smallSuit);
    json.Field("bigSuitOffset", offsets.bigSuit);
    json.Field("highlight", highlight);
    json.Field("cover", cover);
    json.Field("emptyPile", emptyPile);
    json.Field("freeCell", freeCell);
    json.Field("foundation", foundation);
    json.Field("finishedPile", finishedPile);
}

}  // namespace Solitaire
