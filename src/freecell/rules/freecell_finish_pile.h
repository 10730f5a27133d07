// A foundation: a pile that only an ace can start.
#pragma once

#include "cardgame/cards/card_collection.h"

namespace Solitaire::FreeCell {

class FreeCellFinishPile final : public CardCollection {
public:
    using CardCollection::CanAdd;
    using CardCollection::CardCollection;

    bool CanAdd(const CardCollection& other) const override {
        return CardCollection::CanAdd(other) && (!IsEmpty() || other.First().rank == Rank::Ace);
    }

    bool CanAdd(const Card& card) const override {
        return CardCollection::CanAdd(card) && (!IsEmpty() || card.rank == Rank::Ace);
    }
};

}  // namespace Solitaire::FreeCell
