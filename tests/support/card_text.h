// Cards written as a player would note them: "KH QS 9C", with a minus in front of one that lies face down.
#pragma once

#include <sstream>
#include <string>

#include "cardgame/cards/card_collection.h"

namespace Testing {

// Adds the cards to the list and returns their ids.
inline Solitaire::CardIds AddCards(Solitaire::CardMap& cardMap, const std::string& text) {
    using namespace Solitaire;
    CardIds ids;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        const auto rank = static_cast<Rank>(std::string_view(" A23456789TJQK").find(word[word.size() - 2]));
        Card& card = cardMap.emplace_back(SuitConverter::Convert(word.substr(word.size() - 1)), rank, word[0] != '-');
        card.id = static_cast<int>(cardMap.size()) - 1;
        ids.Add(card.id);
    }
    return ids;
}

inline std::string Text(const Solitaire::CardCollection& pile) {
    std::string text;
    for (int i = 0; i < pile.Count(); ++i) {
        const Solitaire::Card& card = pile.CardAt(i);
        text += i == 0 ? "" : " ";
        text += card.isReveal ? "" : "-";
        text += Solitaire::RankConverter::Convert(card.rank);
        text += "CDHS"[static_cast<int>(card.suit)];
    }
    return text;
}

}  // namespace Testing
