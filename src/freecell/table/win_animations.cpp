// Scaffolding.
#include "freecell/table/win_animations.h"

namespace Solitaire::FreeCell {

std::vector<std::vector<Object*>> CardJumpWinAnimation1::LeavingCards(FreeCellGameSharedData&) const {
    throw std::logic_error("Scaffolding");
}
LayoutDirection CardJumpWinAnimation1::LayoutDirectionOf(FreeCellGameSharedData&) const {
    throw std::logic_error("Scaffolding");
}

}  // namespace Solitaire::FreeCell
