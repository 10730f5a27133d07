// Spider's win animations: the cards of the eight finished piles jump off the screen, bottom card first, in one of six
// patterns.
#pragma once

#include "spider/table/spider_game_shared_data.h"
#include "table/win_animations.h"

namespace Solitaire::Spider {

using IWinAnimation = Solitaire::IWinAnimation<SpiderGameSharedData>;
using EmptyWinAnimation = Solitaire::EmptyWinAnimation<SpiderGameSharedData>;

// One pile after another, the last pile first.
class CardJumpWinAnimation1 : public CardJumpWinAnimation<SpiderGameSharedData, SpiderConstant::kFinishedPileCount> {
public:
    CardJumpWinAnimation1() : CardJumpWinAnimation1({7, 6, 5, 4, 3, 2, 1, 0}) {}

protected:
    explicit CardJumpWinAnimation1(const Multipliers& multipliers) : CardJumpWinAnimation(multipliers) {}

private:
    std::vector<std::vector<Object*>> LeavingCards(SpiderGameSharedData& data) const override;
    LayoutDirection LayoutDirectionOf(SpiderGameSharedData& data) const override;
};

// Pairs, the last pair first.
class CardJumpWinAnimation2 final : public CardJumpWinAnimation1 {
public:
    CardJumpWinAnimation2() : CardJumpWinAnimation1({3, 3, 2, 2, 1, 1, 0, 0}) {}
};

// All piles together.
class CardJumpWinAnimation3 final : public CardJumpWinAnimation1 {
public:
    CardJumpWinAnimation3() : CardJumpWinAnimation1({0, 0, 0, 0, 0, 0, 0, 0}) {}
};

// From both ends towards the middle.
class CardJumpWinAnimation4 final : public CardJumpWinAnimation1 {
public:
    CardJumpWinAnimation4() : CardJumpWinAnimation1({0, 1, 2, 3, 3, 2, 1, 0}) {}
};

// The second half, then the first.
class CardJumpWinAnimation5 final : public CardJumpWinAnimation1 {
public:
    CardJumpWinAnimation5() : CardJumpWinAnimation1({1, 1, 1, 1, 0, 0, 0, 0}) {}
};

// The odd-numbered piles, then the even-numbered ones.
class CardJumpWinAnimation6 final : public CardJumpWinAnimation1 {
public:
    CardJumpWinAnimation6() : CardJumpWinAnimation1({1, 0, 1, 0, 1, 0, 1, 0}) {}
};

}  // namespace Solitaire::Spider
