// A Spider table with the feedback handlers and no layout of its own: the cards rest where the test puts them.
#pragma once

#include "../spider_rig.h"
#include "cardgame/board/board_builders.h"
#include "cardgame/ui/shared_ui_config.h"
#include "cardgame/ui/widgets.h"
#include "shell/config/shell_types.h"
#include "spider/rules/spider_deal.h"
#include "spider/signals.h"
#include "spider/table/feedback_handlers.h"
#include "spider/table/spider_ui_controller.h"
#include "support/table_harness.h"
#include "table/hud.h"

namespace Solitaire::Spider {

// Tests derive from this fixture, call Arrange to lay out cards, and send events with Report or
// the Tap helpers. The handlers, the renderers and the checks all meet in the one shared object.
class FeedbackTest : public Testing::TableHarness {
public:
    FeedbackTest() {
        GameCore::TypeCollector::Load(ShellTypes());
        Testing::ProvideRecords(SpiderTypes());
        world.Build([&] {
            const Board board = BuildBoard();
            ui = &Object::Create("UI").Add<SpiderUIController>();
            const Hud hud = BuildHud(*ui);
            ui->buttonSolution = &Widgets::BarButton(hud.buttonRow, "solution", "Solution", "hint").button;

            shared->uiController = ui;
            shared->visualHelper = &Object::Create("Layout").Add<SpiderVisualHelper>(board.cameraAutoSize, nullptr);
            shared->themeManager = Locator<ThemeManager>::Instance();
            shared->cardRendererTemplate = TemplateOf<CardRenderer>("Card");
            shared->cardHighlightTemplate = SpriteTemplate("Highlight", {});
            shared->playingCardRoot = &Object::Create("PlayingCards");
            shared->cardPlaceHolderRoot = &Object::Create("CardPlaceHolders");
            // One renderer is made for each id from 0 to kTotalCard - 1, the same range that
            // Arrange later moves about.
            for (int i = 0; i < SpiderDeal::kTotalCard; ++i) {
                shared->cardRendererMap.emplace_back(
                    &shared->cardRendererTemplate.Instantiate(&*shared->playingCardRoot));
            }
        });
        // The shared data is handed over only once its controller, helper, templates and renderers
        // are set, and before any handler is registered.
        rig.hub.SetControllerData(shared);
        rig.hub.Register<DealCardFailedEventHandler>();
        rig.hub.Register<DragCardsFailEventHandler>();
        rig.hub.Register<TapCardFailedEventHandler>();
        rig.hub.Register<TapEventHandler>();
        rig.hub.Register<HintCardsEventHandler>();
        rig.hub.Register<HintDealCardEventHandler>();
        rig.hub.Register<GameAssistantEventHandler>();
        rig.hub.Register<UpdateScoreEventHandler>();
        rig.hub.Register<UpdateTimeEventHandler>();
        rig.hub.Register<OutOfMovesEventHandler>();
        rig.hub.Register<CheckShowRateEventHandler>();
        rig.hub.Register<ViewSolutionStartEventHandler>();
        RunFrames();
    }

    // Column c's card i rests at (c, -i / 2, -i); every other card far off.
    void Arrange(const std::map<int, std::string>& piles) {
        // Comes first because the loops below read the piles that this call puts into the game.
        rig.Arrange(piles);
        // A reference, so clearing and refilling it changes the helper's own map and nothing of an
        // earlier layout stays behind.
        auto& places = shared->visualHelper->cardPositionMap;
        places.clear();
        // Every id gets an entry before the piles overwrite theirs. Without this, places[id] in
        // the last loop would create a zero position and stack the cards of no pile at the origin.
        for (int id = 0; id < SpiderDeal::kTotalCard; ++id) places[id] = {50, 50, 0};
        for (const auto& [pileId, pile] : rig.Game().cardCollectionMap) {
            for (int i = 0; i < pile->Count(); ++i) {
                // The pile id serves as x. For example, the fourth card of column 1 has i = 3 and
                // goes to (1, -1.5, -3).
                places[(*pile)[i]] = {pileId, -i * 0.5f, -i};
                Renderer((*pile)[i]).SetReveal(pile->CardAt(i).isReveal);
            }
        }
        for (int id = 0; id < SpiderDeal::kTotalCard; ++id) Renderer(id).Owner().SetPosition(places[id]);
    }

    CardRenderer& Renderer(int cardId) const { return shared->RendererOf(cardId); }
    // Counts back from the end of the pile: with three cards, Top(p) takes index 2 and Top(p, 2)
    // takes index 0. The pile must hold more than fromTop cards, or the index turns negative.
    CardRenderer& Top(int pileId, int fromTop = 0) const {
        const CardCollection& pile = rig.Game().Pile(pileId);
        return Renderer(pile[pile.Count() - 1 - fromTop]);
    }

    void Report(const IGameEvent& event) { rig.hub.AddEvent(event); }
    void Tap(TapTarget target, const SubCardCollection& run) { Report(TapEvent(target, run)); }
    void TapScreen(glm::vec2 position) { Report(TapEvent(TapTarget::Screen, position)); }

    template <class Signal>
    void Trace(std::string name) {
        // The name is captured by value because the listener outlives this call. Signals of
        // different kinds go into one list, which keeps their order relative to each other.
        SignalHub::Bind<Signal>([this, name](const Signal&) { trace.push_back(name); }, true);
    }
    // Hands over the list and leaves it empty, so the next check sees only what was recorded
    // since.
    Testing::Lines Take() { return std::exchange(trace, {}); }

    static const SharedUIConfig::InGame& Colors() { return SharedUIConfig::Current().inGame; }

    // The highlight's colour, or none while it is off.
    static std::optional<Color> LightOf(const CardRenderer& card) {
        if (!card.IsShowHighLight()) return std::nullopt;
        // The card must have a descendant of exactly this name, as the result is used without a
        // null test.
        return FindNamed(card.Owner(), "Highlight")->Find<SpriteRenderer>()->color;
    }

    // Searches depth first and returns the first match below the object, or null. The object's own
    // name is not compared.
    static Object* FindNamed(const Object& object, const std::string& name) {
        for (const auto& child : object.Children()) {
            if (child->name == name) return child.get();
            if (Object* found = FindNamed(*child, name)) return found;
        }
        return nullptr;
    }

    SpiderUserData& Settings() { return Record<SpiderUserData>(); }

    SpiderRig rig;
    std::shared_ptr<SpiderGameSharedData> shared = std::make_shared<SpiderGameSharedData>();
    // Empty until the constructor's Build step creates the controller.
    Handle<SpiderUIController> ui;
};

}  // namespace Solitaire::Spider
