#include "spider/table/spider_scene.h"

#include "cardgame/board/board_builders.h"
#include "cardgame/ui/widgets.h"
#include "shell/layout/universal_ui.h"
#include "shell/prompts/gdpr_dialog.h"
#include "shell/prompts/standard_dialog.h"
#include "spider/table/finish_pile_sprite_effect.h"
#include "spider/table/replay_game_controller.h"
#include "spider/table/spider_bootstrap.h"
#include "spider/table/spider_game_controller.h"
#include "spider/table/spider_ui_controller.h"
#include "spider/table/win_game_dialog.h"

namespace Solitaire::Spider {
namespace {

using namespace Widgets;
using GameCore::UniversalUI::UniversalUI;

constexpr glm::vec2 kLogoSize{240, 240};

// The felt before the themes are known.
void BuildStartBackdrop() {
    Object& camera = Object::Create("Camera");
    camera.Add<CameraAutoSize>(camera.Add<Platform::Camera>());
    Object& background = Object::Create("Background");
    background.localPosition.z = 1000;
    background.Add<SpriteRenderer>(Sprite::Load("backgrounds/felt"));
    background.Add<SpriteBackgroundEnvelop>();
}

}  // namespace

void BuildStartScene() {
    BuildStartBackdrop();
    Object& canvas = UniversalUI::AddCanvas(Object::Create("Start")).Owner();

    Object& middle =
        Column(canvas, "Welcome", {.spacing = Look::kWideMargin, .alignment = UI::Alignment::MiddleCenter});
    RectOf(middle).Stretch(UI::Padding::All(Look::kWideMargin));
    Picture(middle, "brand/spider_logo", kLogoSize);
    auto& tips = Label(middle, "Tips", "", Look::Centred(Look::Tinted(Look::Body(), Look::Colors().onBar)));

    SpiderBootstrap::Scene scene{&tips, &TemplateOf<GDPRDialog>("Consent").Instantiate(&canvas),
                                 &TemplateOf<StandardDialog>("Update").Instantiate(&canvas)};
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
    ui.replayControllerTemplate = TemplateOf<SpiderReplayGameController>("Replay");

    const auto shared = std::make_shared<SpiderGameSharedData>();
    shared->visualHelper = &layout;
    shared->cardRendererTemplate = TemplateOf<CardRenderer>("Card");
    shared->cardHighlightTemplate = SpriteTemplate("Highlight", CardDesign::Get().highlight);
    shared->columnPlaceholderTemplate = SpriteTemplate("Column", CardDesign::Get().emptyPile);
    shared->sprBackground = &board.background;
    shared->finishPileEffectTemplate = TemplateOf<FinishPileSpriteEffect>("Finish burst");
    shared->uiController = &ui;

    // Last, so that everything it reaches for is there when it is created.
    auto& game = Object::Create("Game").Add<SpiderGameController>(shared);
    ui.buttonNewGame->onClick.Add({&game, &SpiderGameController::OnNewGameClicked});
    ui.buttonHint->onClick.Add({&game, &SpiderGameController::OnHintClicked});
    ui.buttonUndo->onClick.Add({&game, &SpiderGameController::OnUndoClicked});
    ui.buttonSolution->onClick.Add({&game, &SpiderGameController::OnViewSolution});
}

void AddScenes(Platform::World& world) {
    world.AddScene(kStartSceneName, BuildStartScene);
    world.AddScene(kGameSceneName, BuildGameScene);
    world.LoadScene(kStartSceneName);
}

}  // namespace Solitaire::Spider
