// Deals the next row from the stock, unless a column is empty.
#pragma once

#include "cardgame/pipeline/request_handler.h"

namespace Solitaire::Spider {

struct DealCardAction final : ActionOf<DealCardAction> {
    explicit DealCardAction(bool unrestrictedDeal = false) : unrestrictedDeal(unrestrictedDeal) {}
    bool unrestrictedDeal;  // deal onto empty columns too
};

class DealCardActionExecutor final : public ActionExecutor<DealCardAction> {
    bool Execute(const DealCardAction& action) override;
};

}  // namespace Solitaire::Spider
