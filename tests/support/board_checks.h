// What the board tests of both tables check once their cards have stopped moving.
#pragma once

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "support/harness.h"
#include "table/table_shared_data.h"

namespace Testing {

// Frames until every queued animation has ended, and how many it took.
inline int Settle(Harness& harness, const Solitaire::AnimationController& animations) {
    int frames = 0;
    while (animations.IsPlaying() && frames < 6000) {
        harness.RunFrames();
        ++frames;
    }
    return frames;
}

// No pile is locked, and each card of the game is where the layout's resting places put it, at the layout's size, face
// as in the game and in sight where `isShown(pileId, index, count)` says. The resting places must be up to date.
template <class IsShown>
void ExpectBoardAtRest(const Solitaire::CardGameData& game, const Solitaire::TableSharedData& shared,
                       glm::vec3 cardScale, IsShown isShown) {
    EXPECT_FALSE(shared.tableauLock.HasAnyLock());
    const Solitaire::Table::TableCards cards = shared.Cards();
    for (const auto& [id, pile] : game.cardCollectionMap) {
        for (int i = 0; i < pile->Count(); ++i) {
            const int cardId = (*pile)[i];
            const Solitaire::CardRenderer& card = cards.Renderer(cardId);
            const glm::vec3 at = card.Owner().Position(), expected = cards.RestingPlace(cardId);
            EXPECT_NEAR(glm::distance(at, expected), 0, 1e-4) << "card " << cardId << " of pile " << id;
            EXPECT_EQ(card.IsReveal(), game.cardMap[cardId].isReveal) << cardId;
            EXPECT_EQ(card.Owner().IsActive(), isShown(id, i, pile->Count())) << "card " << cardId << " of pile " << id;
            EXPECT_EQ(card.Owner().localScale, cardScale) << cardId;
        }
    }
}

}  // namespace Testing
