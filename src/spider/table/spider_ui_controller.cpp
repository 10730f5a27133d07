#include "spider/table/spider_ui_controller.h"

#include <fmt/core.h>

#include "spider/rules/solved_matches_data.h"

namespace Solitaire::Spider {

void SpiderUIController::OnCreate() {
    TableUIController::OnCreate();
    Locator<SpiderUIController>::Set(this);
    _spiderUserData = &Record<SpiderUserData>();
    FollowShowTimer(_spiderUserData->enableShowTimer);
}

void SpiderUIController::SetGameNumber(int seed, GameType gameType) {
    const char* sprite = gameType == GameType::Custom ? "<sprite name=\"custom\">" : "<sprite name=\"random\">";
    textGameNumber->SetText(fmt::format("{} #{}", sprite, seed));
    buttonSolution->Owner().SetActive(Record<SolvedMatchesData>().Has(seed));
}

}  // namespace Solitaire::Spider
