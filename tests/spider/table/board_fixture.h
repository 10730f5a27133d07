// A Spider table without its interface: the camera, the layout, the shared presentation data and a hub with the rules,
// in a real window at 540 by 960.
#pragma once

#include "cardgame/board/board_builders.h"
#include "spider/rules/spider_user_data.h"
#include "spider/spider_rig.h"
#include "spider/table/board_animations.h"
#include "spider/table/finish_pile_sprite_effect.h"
#include "spider/table/spider_game_shared_data.h"
#include "support/board_checks.h"
#include "support/table_harness.h"

namespace Solitaire::Spider {

class SpiderBoardTest : public Testing::TableHarness {
public:
    SpiderBoardTest() {
        Testing::ProvideRecords(SpiderTypes());

        world.Build([&] {
            const Board board = BuildBoard();
            layout =
                &Object::Create("Layout").Add<SpiderVisualHelper>(board.cameraAutoSize, SpiderCardLayoutConfig::Load());
            background = &board.background;
        });
        RunFrames();
    }

    // The default row alone, with these squeeze shares.
    void UseDefaultRow(float unreveal = 0, float unmovable1 = 0, float movable = 0, float unmovable2 = 0) {
        auto config = std::make_shared<SpiderCardLayoutConfig>();
        SpiderCardLayoutConfig::CardLayoutInfo row;
        row.maxSqueezeUnreveal = unreveal;
        row.maxSqueezeUnmovable1 = unmovable1;
        row.maxSqueezeMovable = movable;
        row.maxSqueezeUnmovable2 = unmovable2;
        config->_cardLayoutInfos = {row};
        layout->config = config;
        layout->CalculateLayout();
    }

    // Puts the presentation on the rig's hub, as the game controller does.
    void PresentOn(SpiderRig& rig, bool isReplay = false) {
        shared = std::make_shared<SpiderGameSharedData>();
        shared->visualHelper = layout;
        shared->cardRendererTemplate = TemplateOf<CardRenderer>("Card");
        shared->columnPlaceholderTemplate = SpriteTemplate("Outline", CardDesign::Get().emptyPile);
        shared->sprBackground = background;
        shared->finishPileEffectTemplate = TemplateOf<FinishPileSpriteEffect>("Burst");
        shared->animController.Async = true;

        rig.hub.SetControllerData(shared);
        // The hub hands its game over only when it replaces it, and the set-up reads the columns of the one it has.
        shared->SetGameData(rig.hub.SharedGameData());
        rig.hub.Register<InitGameActionExecutor>();
        auto newGame = std::make_unique<NewGameEventHandler>();
        newGame->isReplay = isReplay;
        rig.hub.Register(std::move(newGame));
        rig.hub.Register<UpdateBoardEventHandler>();
        rig.hub.Register<MoveCardsEventHandler>();
        rig.hub.Register<RevealCardEventHandler>();
        rig.hub.Register<DealCardsEventHandler>();
        rig.Send<InitGameAction>(shared);
    }

    // Frames until every animation has ended, and how many it took.
    int Settle() { return Testing::Settle(*this, shared->animController); }

    Handle<SpiderVisualHelper> layout;
    Handle<SpriteRenderer> background;
    std::shared_ptr<SpiderGameSharedData> shared;
};

}  // namespace Solitaire::Spider
