#include "freecell/table/win_animations.h"

#include "freecell/rules/freecell_user_data.h"

namespace Solitaire::FreeCell {

// A foundation shows only its top card, so that is the first to leave.
std::vector<std::vector<Object*>> CardJumpWinAnimation1::LeavingCards(FreeCellGameSharedData& data) const {
    return CardsInLeavingOrder(data, data.FreeCellData().finishedPiles, LeavingOrder::TopFirst);
}

LayoutDirection CardJumpWinAnimation1::LayoutDirectionOf(FreeCellGameSharedData& /*data*/) const {
    return Record<FreeCellUserData>().layoutDirection;
}

}  // namespace Solitaire::FreeCell
