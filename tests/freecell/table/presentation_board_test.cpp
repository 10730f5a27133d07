#include "freecell/table/presentation_rig.h"
#include "persistence/mem_cache.h"

namespace Solitaire::FreeCell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PresentationBoardTest : public PresentationTest {
public:
    PresentationBoardTest() {
        Trace<CardFlySignal>("fly");
        Trace<DealCardSignal>("deal");
        Trace<DropCardSignal>("drop");
        Trace<NewGameSignal>("new game");
    }

    int ShownCards() const {
        int shown = 0;
        for (const auto& renderer : shared->cardRendererMap) shown += renderer->Owner().IsActive();
        return shown;
    }
};

// With a step long enough to count the cards that have left the deck.
TEST_F(PresentationBoardTest, ANewGameRaisesTheDeckThenDealsItRowByRowToFullStepPlaces) {
    Timings().NewGameCardMoveTime = 0.2f;
    Timings().NewGameCardStepTime = 0.1f;
    rig.NewGame(1'234);
    const FreeCellGameData& game = rig.Game();
    EXPECT_TRUE(shared->tableauLock.IsLock(0) && shared->tableauLock.IsLock(7));
    EXPECT_EQ(GameCore::MemCache::Get<int>("game_seed", false), 1'234);

    // One card waits below the view, then rises to the deal point on the centre line.
    RunFrames();
    EXPECT_EQ(ShownCards(), 1);
    const CardRenderer& deck = Renderer(game.cardMap.back().id);
    EXPECT_LT(deck.Owner().Position().y, layout->cameraAutoSize->Bottom());
    EXPECT_FALSE(deck.IsReveal());
    RunSeconds(0.4 + 0.2 + 0.2);
    EXPECT_NEAR(glm::distance(deck.Owner().Position(), glm::vec3(layout->dealStartPos, 0)), 0, 1e-4);
    EXPECT_THAT(Take(), ElementsAre("fly"));

    // Row 0 goes out from column 0 to 7, then row 1 begins; the deck's own card stays in sight meanwhile.
    RunSeconds(0.2 + 8.5 * 0.1);
    EXPECT_THAT(Take(), ElementsAre("deal"));
    EXPECT_EQ(ShownCards(), 1 + 9);
    for (int c = 0; c < 8; ++c) EXPECT_TRUE(Renderer(game.tableauPiles[c][0]).Owner().IsActive()) << c;
    EXPECT_TRUE(Renderer(game.tableauPiles[0][1]).Owner().IsActive());
    EXPECT_FALSE(Renderer(game.tableauPiles[1][1]).Owner().IsActive());

    Settle();
    // Row 6 has cards in columns 0 to 3 alone, and the last of them is the deck's card.
    for (int c = 0; c < 8; ++c) EXPECT_EQ(game.tableauPiles[c].Count(), c < 4 ? 7 : 6) << c;
    EXPECT_EQ(game.tableauPiles[3].Last().id, game.cardMap.back().id);
    for (int c = 0; c < 8; ++c) {
        for (int r = 0; r < game.tableauPiles[c].Count(); ++r) {
            const CardRenderer& card = Renderer(game.tableauPiles[c][r]);
            const glm::vec3 fullStep = layout->CardPosInTableau(game, c, r);
            EXPECT_NEAR(glm::distance(card.Owner().Position(), fullStep), 0, 1e-4) << c << " " << r;
            EXPECT_TRUE(card.IsReveal());
        }
    }
    ExpectBoardShowsTheGame();
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(PresentationBoardTest, AFoundationHidesTheCardBeneathOnlyOnceTheNewOneHasLandedAndShowsItAgainAtOnceOnUndo) {
    rig.Arrange({{0, "9C 2H"}, {1, "KS"}, {20, "AH"}});
    const CardRenderer& ace = Top(20);
    EXPECT_TRUE(ace.Owner().IsActive());

    ASSERT_TRUE(rig.Drag(0, 20));
    const CardRenderer& two = Top(20);
    RunFrames(3);
    EXPECT_TRUE(two.IsMoving());
    EXPECT_LT(two.Owner().Position().z, -100);
    EXPECT_TRUE(ace.Owner().IsActive());
    EXPECT_TRUE(shared->tableauLock.IsLock(0) && shared->tableauLock.IsLock(20));
    Settle();
    EXPECT_FALSE(ace.Owner().IsActive());
    EXPECT_EQ(two.Owner().Position().z, -2);
    EXPECT_THAT(Take(), ElementsAre("drop"));
    ExpectBoardShowsTheGame();

    ASSERT_TRUE(rig.Undo());
    RunFrames();
    EXPECT_TRUE(ace.Owner().IsActive());
    EXPECT_TRUE(two.IsMoving());
    Settle();
    ExpectBoardShowsTheGame();
    EXPECT_THAT(Take(), ElementsAre("drop"));
}

// With times long enough that a frame hardly counts, and a ratio of a half.
TEST_F(PresentationBoardTest, AnUndoPlaysInTheShareOfTheMovesTimeThatTheRatioSays) {
    Timings().TableauCardMoveTime = 0.6f;
    Timings().TableauCardStepTime = 0.1f;
    Timings().TableauReverseRatio = 0.5f;
    const std::pair<const char*, std::function<bool()>> moves[] = {
        {"run of three to a column", [this] { return rig.Drag(0, 1, 3); }},
        {"card to a free cell", [this] { return rig.Drag(0, 10); }},
    };
    for (const auto& [name, move] : moves) {
        SCOPED_TRACE(name);
        rig.Arrange({{0, "KD 8S 7H 6C"}, {1, "9D"}});
        Settle();
        ASSERT_TRUE(move());
        const int forward = Settle();
        ASSERT_TRUE(rig.Undo());
        const int backward = Settle();
        EXPECT_NEAR(backward, forward * 0.5, 2) << forward;
        ExpectBoardShowsTheGame();
    }
}

TEST_F(PresentationBoardTest, ANewSideForThePilesOrANewDealWinsOverTheFlightsUnderWay) {
    rig.Arrange({{0, "9C 2H 5S"}, {20, "AH"}});
    ASSERT_TRUE(rig.Drag(0, 10));
    RunFrames(2);
    Settings().layoutDirection =
        Settings().layoutDirection == LayoutDirection::Left ? LayoutDirection::Right : LayoutDirection::Left;
    layout->UpdateLayoutDirection();
    Report(UpdateBoardEvent());
    Settle();
    ExpectBoardShowsTheGame();

    // The flight would unlock its column on landing, in the middle of the deal.
    ASSERT_TRUE(rig.Drag(0, 20));
    RunFrames(2);
    rig.NewGame(5);
    RunSeconds(0.5);
    EXPECT_TRUE(shared->tableauLock.IsLock(0));
    Settle();
    ExpectBoardShowsTheGame();
}

// Moves come quicker than their animations, undos and the automatic moves among them, as far as the controller lets
// them: it leaves locked piles alone and undoes only while no turn's animation plays. A redraw and a new deal then come
// while cards still fly, and no old flight may carry a card off to where an older layout or game wanted it.
TEST_F(PresentationBoardTest, WhateverOverlapsTheBoardEndsUpShowingTheGame) {
    const TableauLock& locks = shared->tableauLock;
    std::mt19937 random(11);
    for (int round = 0; round < 3; ++round) {
        rig.NewGame(1 + round);
        Settle();
        for (int turn = 0; turn < 80; ++turn) {
            const auto& moves = rig.Game().hintScoreDatas;
            if (turn % 7 == 6) {
                if (!shared->animController.IsPlayingAndNotUndoing()) rig.Undo();
            } else if (turn % 5 == 4) {
                if (!locks.HasAnyLock()) rig.AutoMove();
            } else if (!moves.empty()) {
                const HintScoreData move = moves[random() % moves.size()];
                if (!locks.IsLock(move.subCardCollection.Tableau().Id()) && !locks.IsLock(move.toCollectionId)) {
                    rig.Send<DragCardAction>(move.subCardCollection, move.toCollectionId);
                }
            }
            RunFrames(random() % 6);
        }
        if (round == 1) Report(UpdateBoardEvent());
    }
    Settle();
    ExpectBoardShowsTheGame();

    // A redraw of a loaded game shows it at once, markers under their piles and hit areas by pile id, and queues
    // nothing.
    Settings().enableGameAssistant = false;
    rig.Arrange({{0, "KS QH"}, {11, "5D"}, {21, "AC 2C 3C"}});
    EXPECT_FALSE(shared->animController.IsPlaying());
    ExpectBoardShowsTheGame();
    EXPECT_EQ(shared->freeCellTemplates[3]->Owner().Position(), glm::vec3(layout->FreeCellPos(3, 0)));
    EXPECT_EQ(shared->finishedTemplates[1]->Owner().Position(), glm::vec3(layout->FinishedPos(1, 0)));
    EXPECT_EQ(shared->cardTemplates[7]->Owner().Position(),
              glm::vec3(glm::vec2(layout->CardPosInTableau(rig.Game(), 7, 0)), 0));
    std::vector<int> boundIds;
    for (const auto& [id, bound] : shared->tableauBounds) boundIds.push_back(id);
    EXPECT_THAT(boundIds, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 20, 21, 22, 23));
    EXPECT_EQ(GameCore::MemCache::Get<int>("game_seed", false), 0);
    EXPECT_THAT(TakeExceptions(), IsEmpty());
}

}  // namespace
}  // namespace Solitaire::FreeCell
