// Clears every run from king to ace off the given columns, onto the next finished piles.
#pragma once

#include <vector>

#include "cardgame/pipeline/request_handler.h"

namespace Solitaire::Spider {

struct CheckFinishedTableauAction final : ActionOf<CheckFinishedTableauAction> {
    explicit CheckFinishedTableauAction(std::vector<int> tableauIds) : tableauIds(std::move(tableauIds)) {}
    std::vector<int> tableauIds;
};

class CheckFinishedTableauActionExecutor final : public ActionExecutor<CheckFinishedTableauAction> {
    bool Execute(const CheckFinishedTableauAction& action) override;
};

}  // namespace Solitaire::Spider
