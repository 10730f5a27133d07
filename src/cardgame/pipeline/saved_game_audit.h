// The steps with which a game proves a stored game sound: it copies the cards onto a scratch table of its own, and
// takes the whole history back there. Nothing here trusts the stored game, and nothing throws because of it.
#pragma once

#include <functional>

#include "cardgame/pipeline/card_game_data.h"

namespace Solitaire::SavedGameAudit {

// A game that has been dealt, and that does not claim to be over while cards are still in play.
bool HasFittingState(const CardGameData& game);

// The right number of cards, each a real one that stands at its id.
bool IsWholeDeck(const CardMap& cardMap, int deckSize);

// Fails unless the stored pile has the id, the rule and the limit of the empty one that it is copied to.
bool CopyPile(const CardCollection& stored, CardCollection& laidOut);

template <class Piles>
bool CopyPiles(const Piles& stored, Piles& laidOut) {
    for (size_t i = 0; i < stored.size(); ++i) {
        if (!CopyPile(stored[i], laidOut[i])) return false;
    }
    return true;
}

bool HoldsEachCardOnce(const CardGameData& table);

// Fails unless the cards are the top of the pile that they were moved to.
bool TakeBackMove(CardGameData& table, const CardIds& cardIds, int fromCollectionId, int toCollectionId);

// Takes every command back, last first. The table must be playable as it stands and after each undo step.
bool UndoesToTheStart(const std::vector<UndoStep>& histories, const std::function<bool(const IRequest&)>& takeBack,
                      const std::function<bool()>& isPlayable);

}  // namespace Solitaire::SavedGameAudit
