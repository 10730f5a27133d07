/*
 * Puts the two FreeCell scenes together in code and registers their builders with the world. The
 * start scene gives its bootstrap object an update dialog on the start screen's canvas. The game
 * scene grows from the bottom up: board, layout and interface come first, then the shared data
 * that points to them, and at the end the controller that receives it.
 */
#include "freecell/table/freecell_scene.h"

#include "cardgame/themes/themes.h"
#include "freecell/table/freecell_bootstrap.h"
#include "freecell/table/freecell_game_controller.h"
#include "freecell/table/freecell_ui_controller.h"
#include "freecell/table/win_game_dialog.h"
#include "shell/prompts/standard_dialog.h"
#include "table/start_up.h"
#include "table/table_scene.h"

namespace Solitaire::FreeCell {

void BuildStartScene() {
    const StartScreen screen = BuildStartScreen("brand/freecell_logo");
    Object::Create("Bootstrap")
        .Add<FreeCellBootstrap>(
            FreeCellBootstrap::Scene{&TemplateOf<StandardDialog>("Update").Instantiate(&screen.canvas)});
}

void BuildGameScene() {
    const Board board = BuildBoard();
    // The lambda reads the player's record at each call, so a changed side takes effect at the
    // next UpdateLayoutDirection.
    auto& layout = Object::Create("Board layout")
                       .Add<FreeCellVisualHelper>(board.cameraAutoSize, FreeCellCardLayoutConfig::Load(),
                                                  [] { return Record<FreeCellUserData>().layoutDirection; });

    FreeCellUIController& ui = FreeCellUIController::Build(Object::Create("UI"));
    ui.winGameDialog = &TemplateOf<WinGameDialog>("Win dialog").Instantiate(&ui.Owner());

    const auto shared = std::make_shared<FreeCellGameSharedData>();
    shared->visualHelper = &layout;
    shared->uiController = &ui;
    UseBoard(*shared, board);
    shared->pilePlaceholderTemplate = SpriteTemplate("Pile", CardDesign::Get().emptyPile);
    shared->foundationPlaceholderTemplate = SpriteTemplate("Foundation", CardDesign::Get().foundation);

    // Last, so that everything it reaches for is there when it is created.
    auto& game = Object::Create("Game").Add<FreeCellGameController>(shared);
    // The buttons are given the controller by reference, so they are wired once it exists.
    ui.WireBarButtons(game);
}

void AddScenes(Platform::World& world) {
    world.AddScene(kStartSceneName, BuildStartScene);
    world.AddScene(kGameSceneName, BuildGameScene);
    world.LoadScene(kStartSceneName);
}

}  // namespace Solitaire::FreeCell
