#include "cardgame/cards/card.h"

#include <array>
#include <stdexcept>

#include <fmt/core.h>

#include "persistence/json_node.h"

namespace Solitaire {

std::string Card::ToString() const {
    return fmt::format("{}{}{}", isReveal ? "+" : "-", RankConverter::Convert(rank), SuitConverter::Convert(suit));
}

void Card::MapFields(GameCore::JsonNode& json) {
    json.Field("id", id);
    json.Field("b", isReveal);
    json.Field("s", suit, Suit::None, Suit::Spade);
    json.Field("r", rank, Rank::None, Rank::Joker);
}

std::string_view RankConverter::Convert(Rank rank) {
    static constexpr std::array kTexts{"A", "2", "3", "4", "5", "6", "7", "8", "9", "T", "J", "Q", "K"};
    return kTexts.at(static_cast<size_t>(rank) - 1);
}

std::string_view SuitConverter::Convert(Suit suit) {
    static constexpr std::array kSymbols{"♣", "♦", "♥", "♠"};
    return kSymbols.at(static_cast<size_t>(suit));
}

Suit SuitConverter::Convert(std::string_view text) {
    constexpr std::string_view kLetters = "CDHS";
    const size_t index = text.size() == 1 ? kLetters.find(text) : kLetters.npos;
    if (index == kLetters.npos) throw std::out_of_range(fmt::format("\"{}\" is not a suit letter", text));
    return static_cast<Suit>(index);
}

}  // namespace Solitaire
