// The replay on the table's real layout, cards and animations, from the deal to the win and back. It waits, disabled,
// for the layout, the interface and the board's animations, which are still being built.
#include "cardgame/board/board_builders.h"
#include "spider/rules/solved_matches_data.h"
#include "spider/rules/spider_types.h"
#include "spider/spider_rig.h"
#include "spider/table/finish_pile_sprite_effect.h"
#include "spider/table/replay_fixture.h"
#include "spider/table/replay_game_controller.h"
#include "spider/table/spider_ui_controller.h"
#include "support/table_harness.h"

namespace {

using namespace testing;
using namespace Testing;

// Fills the shared data with a real layout, card templates and interface, and stores the solver's
// own solution for the deal, so that no part of the replay is replaced by a noting one.
struct ReplayEndToEndTest : TableHarness {
    ReplayEndToEndTest() {
        Testing::ProvideRecords(SpiderTypes());
        // The solver runs anew for each test, with its files in the test's own folder.
        Record<SolvedMatchesData>().Add({{kSolvedSeed, 1, 1, SolutionText(folder / "solver")}});

        world.Build([&] {
            const Board board = BuildBoard();
            table.visualHelper =
                &Object::Create("Layout").Add<SpiderVisualHelper>(board.cameraAutoSize, SpiderCardLayoutConfig::Load());
            table.sprBackground = &board.background;
            table.cardRendererTemplate = TemplateOf<CardRenderer>("Card");
            table.columnPlaceholderTemplate = SpriteTemplate("Column outline", Sprite::Load("cards/empty_pile"));
            table.finishPileEffectTemplate = TemplateOf<FinishPileSpriteEffect>("Finish burst");
            table.themeManager = Locator<ThemeManager>::Instance();
        });
        table.uiController = &TemplateOf<SpiderUIController>("UI").Instantiate();
    }

    // The replay's cards that show.
    int ShownCards() const {
        // Counts active children, since hidden cards stay in the list.
        const Platform::Object& cards = Find("PlayingCards");
        return static_cast<int>(
            std::ranges::count_if(cards.Children(), [](const auto& card) { return card->IsActive(); }));
    }

    SpiderGameSharedData table;
};

TEST_F(ReplayEndToEndTest, TheSolutionPlaysToTheWinAndBackToTheDealAndTheReplayCloses) {
    auto& replay = TemplateOf<SpiderReplayGameController>("Replay").Instantiate();
    replay.OnClose = [this] { trace.push_back("closed"); };
    replay.StartReplay(kSolvedSeed, table);
    RunUntil([&] { return replay.HasDealt(); }, 1.2);
    Tap("replay_speed");
    // Two presses lead from 1X over 2X to 4X.
    Tap("replay_speed");
    EXPECT_EQ(TextOf("replay_speed"), "4X");

    RunUntil([&] { return replay.PlayedSteps() == replay.StepCount(); }, 300);
    // Gives the last animations time to end after the last step has been counted.
    RunSeconds(3);
    EXPECT_TRUE(replay.Game()->IsWon());
    // Of the 104 cards in eight runs of thirteen, only one per run still shows.
    EXPECT_EQ(ShownCards(), 8) << "One card on each finished pile";

    // Paused first, so that the replay does not play forwards again once it is back at the start.
    // The loop runs no frames; the time after it lets the cards settle.
    Tap("replay_play");
    while (replay.PlayedSteps() > 0) replay.OnPrev();
    RunSeconds(60);
    // A separate game dealt from the same seed gives the layout to compare with.
    SpiderRig deal;
    deal.NewGame(kSolvedSeed);
    EXPECT_EQ(Layout(*replay.Game()), Layout(deal.Game()));
    // 54 cards lie in the columns; the other 50 form five stock piles that show one card each, 59
    // in all.
    EXPECT_EQ(ShownCards(), 54 + 5) << "The columns, and the top card of each stock pile";

    Tap("replay_quit");
    RunSeconds(0.6);
    EXPECT_THAT(trace, ElementsAre("closed"));
    EXPECT_FALSE(IsShown("PlayingCards"));
    EXPECT_FALSE(IsShown("Replay"));
    EXPECT_THAT(TakeExceptions(), IsEmpty());
}

}  // namespace
