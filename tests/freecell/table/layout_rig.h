// A FreeCell table laid out by hand, and the checks that its layout tests share.
#pragma once

#include <gtest/gtest.h>

#include "freecell/table/freecell_visual_helper.h"
#include "support/card_text.h"

namespace Solitaire::FreeCell {

// The piles by id, each written bottom card first.
inline std::unique_ptr<FreeCellGameData> GameOf(const std::map<int, std::string>& piles) {
    auto game = std::make_unique<FreeCellGameData>();
    game->LayOutPiles();
    for (const auto& [id, cards] : piles) game->Pile(id).AddRange(Testing::AddCards(game->cardMap, cards));
    return game;
}

inline void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(actual[axis], expected[axis], 1e-4f) << "axis " << axis;
}

}  // namespace Solitaire::FreeCell
