// The Spider scene's interface on top of the shared bars and sheets: the game number, the timer, the solution button,
// and the Spider dialogs that the game controller and the presentation handlers open.
#pragma once

#include "cardgame/ui/base_ui_controller.h"
#include "spider/rules/spider_user_data.h"

namespace Solitaire::Spider {

class SelectDifficultyDialog;
class SpiderReplayGameController;
class SpiderWatchAdBottomDialog;
class SpiderWatchAdDialog;
class WinGameDialog;

class SpiderUIController final : public BaseUIController {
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

    // The bar's buttons, for the scene's builder to wire to the game.
    Handle<UI::Button> buttonNewGame;
    Handle<UI::Button> buttonHint;
    Handle<UI::Button> buttonUndo;

protected:
    void OnCreate() override;

private:
    void RefreshTimer();

    SpiderUserData* _spiderUserData = nullptr;
};

}  // namespace Solitaire::Spider
