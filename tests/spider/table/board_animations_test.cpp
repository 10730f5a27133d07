#include <ranges>

#include "persistence/mem_cache.h"
#include "spider/signals.h"
#include "spider/table/board_fixture.h"
#include "support/board_checks.h"

namespace Solitaire::Spider {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BoardAnimationsTest : public SpiderBoardTest {
public:
    template <class Signal>
    void Trace(const char* name) {
        SignalHub::Bind<Signal>([this, name](const Signal&) { trace.push_back(name); }, true);
    }

    void TraceCardSignals() {
        Trace<CardFlySignal>("fly");
        Trace<DealCardSignal>("deal");
        Trace<DropCardSignal>("drop");
        Trace<StartFinishPileSignal>("start finish");
        Trace<FinishPileSignal>("finish");
    }

    // Once everything has landed, each card is where a fresh layout of the whole game puts it, face as in the game,
    // and in sight unless a pile hides it: a stock pile shows its top card and a finished pile its first.
    void ExpectBoardShowsTheGame(const SpiderGameData& game) {
        layout->UpdateAllPositionMaps(game);
        Testing::ExpectBoardAtRest(game, *shared, layout->V3CardScale(), [](int pileId, int index, int count) {
            return SpiderConstant::IsDealPile(pileId)       ? index == count - 1
                   : SpiderConstant::IsFinishedPile(pileId) ? index == 0
                                                            : true;
        });
    }

    Testing::Lines TakeTrace() { return std::exchange(trace, {}); }
};

TEST_F(BoardAnimationsTest, ANewGameFliesInTheStockThenFillsTheColumnsRowByRow) {
    Record<SpiderUserData>().layoutDirection = LayoutDirection::Right;
    SpiderRig rig;
    PresentOn(rig);
    TraceCardSignals();
    std::vector<int> seeds;
    SignalHub::Bind<NewGameSignal>([&](const NewGameSignal& signal) { seeds.push_back(signal.seed); }, true);

    rig.NewGame(1'234'567);
    const SpiderGameData& game = rig.Game();
    EXPECT_THAT(seeds, ElementsAre(1'234'567));
    EXPECT_EQ(GameCore::MemCache::Get<int>("game_seed", false), 1'234'567);
    EXPECT_TRUE(shared->tableauLock.IsLock(0) && shared->tableauLock.IsLock(9));

    // Only the five top stock cards are in sight, waiting off the right edge.
    int shown = 0;
    for (const auto& renderer : shared->cardRendererMap) shown += renderer->Owner().IsActive();
    EXPECT_EQ(shown, 5);
    EXPECT_GT(shared->RendererOf(game.dealPiles[0].Last().id).Owner().Position().x, layout->cameraAutoSize->Right());

    // After the stock has landed, cards leave the last stock pile in column order; columns 0 to 3 get a sixth.
    RunSeconds(5 * 0.03 + 0.6 + 2.5 * 0.02);
    EXPECT_THAT(TakeTrace(), ElementsAre("fly", "deal"));
    for (int c = 0; c < 3; ++c) EXPECT_TRUE(shared->RendererOf(game.tableauPiles[c][0]).Owner().IsActive()) << c;
    EXPECT_FALSE(shared->RendererOf(game.tableauPiles[3][0]).Owner().IsActive());

    Settle();
    ExpectBoardShowsTheGame(game);
    EXPECT_THAT(TakeTrace(), IsEmpty());
}

TEST_F(BoardAnimationsTest, AReplaysDealIsNoNewGame) {
    SpiderRig rig;
    PresentOn(rig, true);
    int signals = 0;
    SignalHub::Bind<NewGameSignal>([&](const NewGameSignal&) { ++signals; }, true);
    GameCore::MemCache::Set("game_seed", 42, 1000);

    rig.NewGame(1'234'567);
    Settle();
    EXPECT_EQ(signals, 0);
    EXPECT_EQ(GameCore::MemCache::Get<int>("game_seed", false), 42);
    ExpectBoardShowsTheGame(rig.Game());
}

// Turns come quicker than their animations, undos among them, so that the lines of several turns overlap as far as the
// controller lets them: it leaves locked columns alone, deals only when nothing is locked and undoes only while no
// turn's animation plays. A redraw and a new deal then come while cards still fly.
TEST_F(BoardAnimationsTest, WhateverOverlapsTheBoardEndsUpShowingTheGame) {
    SpiderRig rig;
    PresentOn(rig);
    const TableauLock& locks = shared->tableauLock;
    std::mt19937 random(7);
    for (int round = 0; round < 3; ++round) {
        rig.NewGame(10'000'001 + round);
        Settle();
        for (int turn = 0; turn < 80; ++turn) {
            const auto& moves = rig.Game().hintScoreDatas;
            if (turn % 7 == 6) {
                if (!shared->animController.IsPlayingAndNotUndoing()) rig.Undo();
            } else if (random() % 12 == 0 || moves.empty()) {
                if (!locks.HasAnyLock()) rig.Deal(true);
            } else {
                const HintScoreData move = moves[random() % moves.size()];
                const int from = move.subCardCollection.Tableau().Id();
                if (!locks.IsLock(from) && !locks.IsLock(move.toCollectionId)) {
                    rig.Send<DragCardAction>(move.subCardCollection, move.toCollectionId);
                }
            }
            RunFrames(random() % 8);
        }
        if (round == 1) rig.hub.AddEvent(UpdateBoardEvent());
    }
    Settle();
    ExpectBoardShowsTheGame(rig.Game());
    EXPECT_EQ(shared->tableauBounds.size(), 10u);

    // A redraw of a loaded game shows it at once, outlines under the columns, and queues nothing.
    rig.Arrange(AmongKings({{0, "-5C -9D 4H"}, {10, kStockRow}, {20, kKingToTwo + " AH"}}));
    EXPECT_FALSE(shared->animController.IsPlaying());
    ExpectBoardShowsTheGame(rig.Game());
    EXPECT_EQ(GameCore::MemCache::Get<int>("game_seed", false), 0);
    const glm::vec3 outline = shared->cardTemplates[4]->Owner().Position();
    EXPECT_EQ(outline, glm::vec3(glm::vec2(layout->CardPosInTableau(rig.Game(), 4, 0)), 0));
}

// Where a finished run goes and where the stock lay show while nothing lies there, under the cards that come, and
// follow the layout when the window turns or the piles change sides. In a tall window each stands over the outer
// column on its side: the finished outline where the first run lands, the stock's where its outer pile lies.
TEST_F(BoardAnimationsTest, TheFinishedPilesAndTheStockKeepOutlinesUnderTheirCards) {
    constexpr int kBeside = -1;  // in the side column of a wide window, or between two columns
    struct Case {
        glm::ivec2 size;
        LayoutDirection direction;
        int stockColumn, finishedColumn;
    };
    const Case cases[] = {
        {{360, 780}, LayoutDirection::Right, 9, 0},
        {{540, 960}, LayoutDirection::Right, 9, 0},
        {{768, 1024}, LayoutDirection::Right, 9, 0},
        {{540, 960}, LayoutDirection::Left, 0, kBeside},
        {{1280, 720}, LayoutDirection::Right, kBeside, kBeside},
        {{1920, 1080}, LayoutDirection::Left, kBeside, kBeside},
    };
    SpiderRig rig;
    PresentOn(rig);
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{}x{}, {}", c.size.x, c.size.y, int(c.direction)));
        Resize(c.size.x, c.size.y);
        Record<SpiderUserData>().layoutDirection = c.direction;
        layout->CalculateLayout();
        rig.Arrange(AmongKings({{0, "-5C 4H"}, {10, kStockRow}, {20, kKingToTwo + " AH"}}));
        const SpriteRenderer& finished = *shared->finishedTemplate;
        const SpriteRenderer& stock = *shared->stockTemplate;
        EXPECT_TRUE(finished.Owner().IsActiveInHierarchy() && stock.Owner().IsActiveInHierarchy());
        EXPECT_EQ(finished.sprite, CardDesign::Get().finishedPile);

        const glm::vec2 finishedAt = finished.Owner().Position();
        const glm::vec2 stockAt = stock.Owner().Position();
        EXPECT_EQ(finishedAt, layout->CardPosInFinished(0));
        const auto stockPiles = std::views::iota(0, SpiderConstant::kDealPileCount) |
                                std::views::transform([&](int i) { return glm::vec2(layout->CardPosInDeal(i)); });
        EXPECT_NE(std::ranges::find(stockPiles, stockAt), stockPiles.end()) << "where no stock pile lies";
        if (c.stockColumn == kBeside) {
            EXPECT_EQ(stockAt, glm::vec2(layout->CardPosInDeal(0))) << "the lowest";
        } else {
            EXPECT_NEAR(stockAt.x, layout->ColumnX(c.stockColumn), 1e-4);
        }
        if (c.finishedColumn != kBeside) {
            EXPECT_NEAR(finishedAt.x, layout->ColumnX(c.finishedColumn), 1e-4);
        }

        for (const int id : {rig.Game().Pile(20)[0], rig.Game().Pile(10)[0]}) {
            EXPECT_GT(std::min(finished.Owner().Position().z, stock.Owner().Position().z),
                      shared->RendererOf(id).Owner().Position().z);
        }
    }
}

TEST_F(BoardAnimationsTest, ACompletedRunFliesOffShowingOneCardAndComesBackWhole) {
    SpiderRig rig;
    PresentOn(rig);
    rig.Arrange(AmongKings({{0, kKingToTwo}, {1, "-5C AH"}}));
    TraceCardSignals();

    ASSERT_TRUE(rig.Drag(1, 0));
    Settle();
    EXPECT_THAT(TakeTrace(), ElementsAre("drop", "start finish", "finish", "drop"));
    ExpectBoardShowsTheGame(rig.Game());
    RunSeconds(1.1);
    EXPECT_EQ(TryFind("Burst"), nullptr);

    ASSERT_TRUE(rig.Undo());
    RunSeconds(0.1);
    for (const int id : rig.Game().Pile(0)) EXPECT_TRUE(shared->RendererOf(id).Owner().IsActive());
    Settle();
    EXPECT_THAT(TakeTrace(), ElementsAre("drop", "drop"));
    ExpectBoardShowsTheGame(rig.Game());
}

TEST_F(BoardAnimationsTest, ADealAndItsUndoLeaveOneCardOnTheStock) {
    SpiderRig rig;
    PresentOn(rig);
    rig.Arrange(AmongKings({{10, kStockRow}, {11, kStockRow}}));
    TraceCardSignals();

    ASSERT_TRUE(rig.Deal());
    EXPECT_TRUE(shared->tableauLock.IsLock(5));
    Settle();
    ExpectBoardShowsTheGame(rig.Game());
    ASSERT_TRUE(rig.Undo());
    Settle();
    ExpectBoardShowsTheGame(rig.Game());
    EXPECT_THAT(TakeTrace(), ElementsAre("deal"));
}

// With times long enough that a frame hardly counts, and ratios of a half.
TEST_F(BoardAnimationsTest, EveryUndoPlaysInTheShareOfItsTimeThatItsRatioSays) {
    SharedUIConfig::InGame& timings = Locator<SharedUIConfig>::Instance()->inGame;
    timings.TableauCardMoveTime = 0.3f;
    timings.TableauCardStepTime = 0.1f;
    timings.RevealCardTime = 0.4f;
    timings.DealCardMoveTime = 0.8f;
    timings.DealRevealTime = 0.6f;
    timings.DealCardStepTime = 0.1f;
    timings.FinishedWaitTime = 0.5f;
    timings.FinishedCardMoveTime = 0.6f;
    timings.FinishedCardStepTime = 0.05f;
    for (float* ratio : {&timings.TableauReverseRatio, &timings.RevealReverseRatio, &timings.DealReverseRatio,
                         &timings.FinishReverseRatio}) {
        *ratio = 0.5f;
    }

    const std::pair<const char*, std::function<bool(SpiderRig&)>> turns[] = {
        {"run with a turn", [](SpiderRig& rig) { return rig.Drag(2, 3, 2); }},
        {"completed run", [](SpiderRig& rig) { return rig.Drag(1, 0); }},
        {"deal", [](SpiderRig& rig) { return rig.Deal(); }},
    };
    for (const auto& [name, turn] : turns) {
        SCOPED_TRACE(name);
        SpiderRig rig;
        PresentOn(rig);
        rig.Arrange(AmongKings({{0, kKingToTwo}, {1, "-5C AH"}, {2, "-3D 9S 8S"}, {3, "TS"}, {10, kStockRow}}));
        ASSERT_TRUE(turn(rig));
        const int forward = Settle();
        ASSERT_TRUE(rig.Undo());
        const int backward = Settle();
        EXPECT_NEAR(backward, forward * 0.5, 2) << forward;
        ExpectBoardShowsTheGame(rig.Game());
    }
}

}  // namespace
}  // namespace Solitaire::Spider
