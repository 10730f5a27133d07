// Clears every run from king to ace off the given columns, onto the next finished piles.
#pragma once

#include <ranges>

#include "cardgame/pipeline/request_handler.h"
#include "spider/rules/spider_constant.h"

namespace Solitaire::Spider {

struct CheckFinishedTableauAction final : ActionOf<CheckFinishedTableauAction> {
    // Every column, or just one.
    CheckFinishedTableauAction() : tableauIds(0, SpiderConstant::kTableauPileCount) {}
    explicit CheckFinishedTableauAction(int tableauId) : tableauIds(tableauId, tableauId + 1) {}

    std::ranges::iota_view<int, int> tableauIds;
};

class CheckFinishedTableauActionExecutor final : public ActionExecutor<CheckFinishedTableauAction> {
    bool Execute(const CheckFinishedTableauAction& action) override;
};

}  // namespace Solitaire::Spider
