// The Spider scene's interface on top of the shared bars and sheets: the game number, the timer, the solution button,
// and the Spider dialogs that the game controller and the presentation handlers open.
#pragma once

#include "spider/rules/spider_user_data.h"
#include "table/table_ui_controller.h"

namespace Solitaire::Spider {

class SelectDifficultyDialog;
class SpiderReplayGameController;
class SpiderWatchAdBottomDialog;
class SpiderWatchAdDialog;
class WinGameDialog;

class SpiderUIController final : public TableUIController {
public:
    // The whole interface of the scene, on the object.
    static SpiderUIController& Build(Object& root);

    void SetGameNumber(int seed, GameType gameType) override;

    Template<SpiderReplayGameController> replayControllerTemplate;
    Handle<WinGameDialog> winGameDialog;
    Handle<SpiderWatchAdBottomDialog> watchAdBottomDialog;
    Handle<SpiderWatchAdDialog> watchAdDialog;
    Template<SelectDifficultyDialog> selectDifficultyDialog;
    Handle<UI::Button> buttonSolution;

protected:
    void OnCreate() override;

private:
    SpiderUserData* _spiderUserData = nullptr;
};

}  // namespace Solitaire::Spider
