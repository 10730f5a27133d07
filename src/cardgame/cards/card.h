// One playing card. A game keeps its cards in one list, and everything else refers to them by their index in it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace GameCore {
class JsonNode;
}

namespace Solitaire {

enum class Suit { None = -1, Club = 0, Diamond = 1, Heart = 2, Spade = 3 };

enum class Rank { None = 0, Ace, Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten, Jack, Queen, King, Joker };

enum class CardColor { None = 0, Red = 1, Black = 2 };

inline constexpr int kCardsPerSuit = 13;

struct Card {
    Card() = default;
    Card(Suit suit, Rank rank, bool isFaceUp) : isReveal(isFaceUp), suit(suit), rank(rank) {}

    int RankValue() const { return static_cast<int>(rank); }
    CardColor Color() const { return suit == Suit::Club || suit == Suit::Spade ? CardColor::Black : CardColor::Red; }

    // The same for twins from different decks, and different for a card's two sides.
    int PseudoValue() const { return RankValue() + 100 * static_cast<int>(suit) + (isReveal ? 0 : 9191); }

    bool IsSameSuit(const Card& other) const { return suit == other.suit; }
    bool IsSameColor(const Card& other) const { return Color() == other.Color(); }
    bool IsAlternatingColor(const Card& other) const { return Color() != other.Color(); }

    // Whether the other card is one rank higher, or one rank lower.
    bool IsBuildingUp(const Card& other) const { return other.RankValue() == RankValue() + 1; }
    bool IsBuildingDown(const Card& other) const { return RankValue() == other.RankValue() + 1; }

    // "+K♠" face up, "-T♦" face down.
    std::string ToString() const;

    void MapFields(GameCore::JsonNode& json);

    bool operator==(const Card&) const = default;

    int id = 0;  // given by the deal
    bool isReveal = false;
    Suit suit = Suit::None;
    Rank rank = Rank::None;
};

using CardMap = std::vector<Card>;

// These throw std::out_of_range for a value that has no counterpart.
namespace RankConverter {
std::string_view Convert(Rank rank);
}

namespace SuitConverter {
std::string_view Convert(Suit suit);  // the symbol
Suit Convert(std::string_view text);  // from "C", "D", "H" or "S"
}  // namespace SuitConverter

}  // namespace Solitaire
