// FreeCell's win animations: the cards of the four foundations jump off the screen, top card first, in one of six
// patterns.
#pragma once

#include "freecell/table/freecell_game_shared_data.h"
#include "table/win_animations.h"

namespace Solitaire::FreeCell {

inline constexpr size_t kFoundationCount = 4;

using IWinAnimation = Solitaire::IWinAnimation<FreeCellGameSharedData>;
using EmptyWinAnimation = Solitaire::EmptyWinAnimation<FreeCellGameSharedData>;

// One foundation after another, the last first.
class CardJumpWinAnimation1 : public CardJumpWinAnimation<FreeCellGameSharedData, kFoundationCount> {
public:
    CardJumpWinAnimation1() : CardJumpWinAnimation1({3, 2, 1, 0}) {}

protected:
    explicit CardJumpWinAnimation1(const Multipliers& multipliers) : CardJumpWinAnimation(multipliers) {}

private:
    std::vector<std::vector<Object*>> LeavingCards(FreeCellGameSharedData& data) const override;
    LayoutDirection LayoutDirectionOf(FreeCellGameSharedData& data) const override;
};

// Pairs, the last pair first.
class CardJumpWinAnimation2 final : public CardJumpWinAnimation1 {
public:
    CardJumpWinAnimation2() : CardJumpWinAnimation1({1, 1, 0, 0}) {}
};

// All together.
class CardJumpWinAnimation3 final : public CardJumpWinAnimation1 {
public:
    CardJumpWinAnimation3() : CardJumpWinAnimation1({0, 0, 0, 0}) {}
};

// The outer two, then the inner two.
class CardJumpWinAnimation4 final : public CardJumpWinAnimation1 {
public:
    CardJumpWinAnimation4() : CardJumpWinAnimation1({0, 1, 1, 0}) {}
};

// The second half, then the first.
class CardJumpWinAnimation5 final : public CardJumpWinAnimation1 {
public:
    CardJumpWinAnimation5() : CardJumpWinAnimation1({1, 1, 0, 0}) {}
};

// Foundations 1 and 3, then 0 and 2.
class CardJumpWinAnimation6 final : public CardJumpWinAnimation1 {
public:
    CardJumpWinAnimation6() : CardJumpWinAnimation1({1, 0, 1, 0}) {}
};

}  // namespace Solitaire::FreeCell
