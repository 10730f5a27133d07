#include "spider/table/win_animations.h"

#include "spider/rules/spider_user_data.h"

namespace Solitaire::Spider {

std::vector<std::vector<Object*>> CardJumpWinAnimation1::LeavingCards(SpiderGameSharedData& data) const {
    std::vector<std::vector<Object*>> piles;
    for (const CardCollection& pile : data.SpiderData().finishedPiles) {
        auto& cards = piles.emplace_back();
        for (const int id : pile) cards.push_back(&data.RendererOf(id).Owner());
    }
    return piles;
}

LayoutDirection CardJumpWinAnimation1::LayoutDirectionOf(SpiderGameSharedData& /*data*/) const {
    return Record<SpiderUserData>().layoutDirection;
}

}  // namespace Solitaire::Spider
