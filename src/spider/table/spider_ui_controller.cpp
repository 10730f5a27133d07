/*
 * Adds Spider's part to the table interface: the game number with an icon for its kind of deal,
 * and the solution button. OnCreate runs the common set-up first, then registers this controller
 * with the locator.
 */
#include "spider/table/spider_ui_controller.h"

#include <fmt/core.h>

#include "spider/table/replay_solution.h"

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
    // Decided anew for each deal, so a button shown for one seed goes away for the next if that
    // has no solution to replay.
    buttonSolution->Owner().SetActive(HasReplayableSolution(seed));
}

}  // namespace Solitaire::Spider
