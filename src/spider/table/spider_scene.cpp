/*
 * Builds the two scenes and registers them by name. The start scene hands its tips label and its
 * two dialogs to a bootstrap object that lives on after it. The table scene builds the board and
 * the layout, then the interface, then the shared data that points at them, and last the game
 * controller. The bar buttons are wired after that, because their listeners are bound to the
 * controller.
 */
#include "spider/table/spider_scene.h"

#include "cardgame/board/board_builders.h"
#include "cardgame/ui/widgets.h"
#include "shell/prompts/gdpr_dialog.h"
#include "shell/prompts/standard_dialog.h"
#include "spider/table/finish_pile_sprite_effect.h"
#include "spider/table/replay_game_controller.h"
#include "spider/table/spider_bootstrap.h"
#include "spider/table/spider_game_controller.h"
#include "spider/table/spider_ui_controller.h"
#include "spider/table/win_game_dialog.h"
#include "table/start_up.h"
#include "table/table_scene.h"

namespace Solitaire::Spider {

using namespace Widgets;

void BuildStartScene() {
    const StartScreen screen = BuildStartScreen("brand/spider_logo");
    // Starts empty; the bootstrap receives the label below and can fill it.
    auto& tips = Label(screen.middle, "Tips", "", Look::Centred(Look::Tinted(Look::Body(), Look::Colors().onBar)));

    SpiderBootstrap::Scene scene{&tips, &TemplateOf<GDPRDialog>("Consent").Instantiate(&screen.canvas),
                                 &TemplateOf<StandardDialog>("Update").Instantiate(&screen.canvas)};
    // It copies the log for the rest of the run, so it outlives this scene.
    Object& bootstrap = Object::Create("Bootstrap");
    bootstrap.KeepAcrossScenes();
    bootstrap.Add<SpiderBootstrap>(scene);
}

void BuildGameScene() {
    const Board board = BuildBoard();
    auto& layout =
        Object::Create("Board layout").Add<SpiderVisualHelper>(board.cameraAutoSize, SpiderCardLayoutConfig::Load());

    SpiderUIController& ui = SpiderUIController::Build(Object::Create("UI"));
    ui.winGameDialog = &TemplateOf<WinGameDialog>("Win dialog").Instantiate(&ui.Owner());
    // Kept as a template, unlike the win dialog above, so no replay exists until one is
    // instantiated from it.
    ui.replayControllerTemplate = TemplateOf<SpiderReplayGameController>("Replay");

    // The controller stores a shared pointer of its own, which keeps the data alive once this
    // function returns.
    const auto shared = std::make_shared<SpiderGameSharedData>();
    shared->visualHelper = &layout;
    UseBoard(*shared, board);
    shared->columnPlaceholderTemplate = SpriteTemplate("Column", CardDesign::Get().emptyPile);
    shared->finishPileEffectTemplate = TemplateOf<FinishPileSpriteEffect>("Finish burst");
    shared->uiController = &ui;

    // Last, so that everything it reaches for is there when it is created.
    auto& game = Object::Create("Game").Add<SpiderGameController>(shared);
    ui.WireBarButtons(game);
    // The button was made by SpiderUIController::Build and starts hidden. SetGameNumber shows it
    // for a deal whose solution can be replayed, so this listener can be added whatever the deal.
    ui.buttonSolution->onClick.Add({&game, &SpiderGameController::OnViewSolution});
}

void AddScenes(Platform::World& world) {
    // Both builders are registered under their names before the first scene is loaded, since
    // LoadScene gets nothing but a name.
    world.AddScene(kStartSceneName, BuildStartScene);
    world.AddScene(kGameSceneName, BuildGameScene);
    world.LoadScene(kStartSceneName);
}

}  // namespace Solitaire::Spider
