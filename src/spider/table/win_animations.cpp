/*
 * Hands the shared jump animation Spider's finished piles, bottom card first, and the player's
 * layout side; the other five patterns inherit both answers.
 */
#include "spider/table/win_animations.h"

#include "spider/rules/spider_user_data.h"

namespace Solitaire::Spider {

std::vector<std::vector<Object*>> CardJumpWinAnimation1::LeavingCards(SpiderGameSharedData& data) const {
    return CardsInLeavingOrder(data, data.SpiderData().finishedPiles, LeavingOrder::BottomFirst);
}

LayoutDirection CardJumpWinAnimation1::LayoutDirectionOf(SpiderGameSharedData& /*data*/) const {
    return Record<SpiderUserData>().layoutDirection;
}

}  // namespace Solitaire::Spider
