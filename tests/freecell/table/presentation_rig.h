// A FreeCell table without its controller: the camera, the shipped layout, the interface's bars, the shared
// presentation data with its cards, markers and hit areas, and every presentation handler on a hub with the rules, in
// a real window at 540 by 960.
#pragma once

#include "cardgame/board/board_builders.h"
#include "cardgame/signals.h"
#include "cardgame/ui/shared_ui_config.h"
#include "freecell/freecell_rig.h"
#include "freecell/table/board_animations.h"
#include "freecell/table/feedback_handlers.h"
#include "freecell/table/freecell_ui_controller.h"
#include "support/board_checks.h"
#include "support/table_harness.h"
#include "table/hud.h"

namespace Solitaire::FreeCell {

class PresentationTest : public Testing::TableHarness {
public:
    PresentationTest() {
        Testing::ProvideRecords(FreeCellTypes());
        world.Build([&] {
            const Board board = BuildBoard();
            layout = &Object::Create("Layout").Add<FreeCellVisualHelper>(
                board.cameraAutoSize, FreeCellCardLayoutConfig::Load(),
                [] { return Record<FreeCellUserData>().layoutDirection; });
            ui = &Object::Create("UI").Add<FreeCellUIController>();
            BuildHud(*ui);

            shared->visualHelper = layout;
            shared->uiController = ui;
            shared->sprBackground = &board.background;
            shared->cardRendererTemplate = TemplateOf<CardRenderer>("Card");
            shared->pilePlaceholderTemplate = SpriteTemplate("Outline", CardDesign::Get().emptyPile);
            shared->foundationPlaceholderTemplate = SpriteTemplate("Foundation", CardDesign::Get().foundation);
            shared->animController.Async = true;
        });
        EXPECT_THAT(TakeExceptions(), testing::IsEmpty());

        rig.hub.SetControllerData(shared);
        // The hub hands its game over only when it replaces it, and the set-up reads the piles of the one it has.
        shared->SetGameData(rig.hub.SharedGameData());
        rig.hub.Register<InitGameActionExecutor>();
        rig.hub.Register<NewGameEventHandler>();
        rig.hub.Register<UpdateBoardEventHandler>();
        rig.hub.Register<MoveCardsEventHandler>();
        rig.hub.Register<HintCardsEventHandler>();
        rig.hub.Register<TapCardFailedEventHandler>();
        rig.hub.Register<DragCardsFailEventHandler>();
        rig.hub.Register<UpdateTimeEventHandler>();
        rig.hub.Register<OutOfMovesEventHandler>();
        rig.hub.Register<TapEventHandler>();
        rig.hub.Register<CheckShowRateEventHandler>();
        rig.hub.Register<GameAssistantEventHandler>();
        rig.Send<InitGameAction>(shared);
        RunFrames();
    }

    // Frames until every animation has ended, and how many it took.
    int Settle() { return Testing::Settle(*this, shared->animController); }

    // Once everything has landed, the board shows the game, and of each foundation only the top card.
    void ExpectBoardShowsTheGame() {
        layout->UpdateAllPositionMaps(rig.Game());
        Testing::ExpectBoardAtRest(rig.Game(), *shared, layout->V3CardScale(), [](int pileId, int index, int count) {
            return !FreeCellConstant::IsFinishedPile(pileId) || index == count - 1;
        });
    }

    CardRenderer& Renderer(int cardId) const { return shared->RendererOf(cardId); }
    CardRenderer& Top(int pileId, int fromTop = 0) const {
        const CardCollection& pile = rig.Game().Pile(pileId);
        return Renderer(pile[pile.Count() - 1 - fromTop]);
    }

    void Report(const IGameEvent& event) { rig.hub.AddEvent(event); }

    template <class Signal>
    void Trace(std::string name) {
        SignalHub::Bind<Signal>([this, name](const Signal&) { trace.push_back(name); }, true);
    }
    Testing::Lines Take() { return std::exchange(trace, {}); }

    static SharedUIConfig::InGame& Timings() { return Locator<SharedUIConfig>::Instance()->inGame; }
    FreeCellUserData& Settings() { return Record<FreeCellUserData>(); }

    FreeCellRig rig;
    std::shared_ptr<FreeCellGameSharedData> shared = std::make_shared<FreeCellGameSharedData>();
    Handle<FreeCellVisualHelper> layout;
    Handle<FreeCellUIController> ui;
};

}  // namespace Solitaire::FreeCell
