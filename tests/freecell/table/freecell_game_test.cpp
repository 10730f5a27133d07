#include "freecell/table/freecell_game.h"

#include <random>
#include <sstream>

#include <nlohmann/json.hpp>

#include "freecell/freecell_rig.h"
#include "freecell/rules/new_game_action.h"
#include "freecell/rules/statistics_data.h"
#include "persistence/serialization_binder.h"

namespace Solitaire::FreeCell {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class FreeCellGameTest : public FreeCellGame {
public:
    void StartPlaying() {
        Start();
        Settle();
    }

    FreeCellUserData& User() const { return Record<FreeCellUserData>(); }

    // A numbered deal, as a shared link would bring it.
    void Deal(int seed) {
        Game().GameHub().Process<NewGameAction>(seed, GameType::Random);
        Settle();
    }
};

TEST_F(FreeCellGameTest, AFirstStartDealsAWinnableDealAndSavesIt) {
    StartPlaying();
    EXPECT_EQ(Data().GameState, GameState::Initialized);
    EXPECT_TRUE(std::ranges::find(FreeCellDeal::kUnsolvableSeeds, Data().seed) == FreeCellDeal::kUnsolvableSeeds.end());
    EXPECT_TRUE(Files::Exists(folder / kSaveFileName));
    EXPECT_THAT(PictureVersusGame(), IsEmpty());

    RunSeconds(2);
    EXPECT_EQ(Data().time, 0);
    Game().OnHintClicked();
    RunSeconds(2.05);
    EXPECT_EQ(Data().GameState, GameState::Playing);
    EXPECT_EQ(Data().time, 2);
}

// Deal 1 by touches alone: each of the player's moves is a drag, and the automatic moves do the rest, faster after a
// few in a row.
TEST_F(FreeCellGameTest, ANumberedDealPlayedByTouchWinsWithTheAutomaticMovesAndIsBooked) {
    StartPlaying();
    Deal(1);
    const int xp = User().xp + User().level * 100'000;
    float fastest = 1;

    std::istringstream solution(kSolutionOfDealOne);
    for (std::string move; solution >> move;) {
        DragCard(CardNamed(move.substr(0, 2)), std::stoi(move.substr(3)));
        for (int frame = 0; frame < 600 && (Shared().animController.IsPlaying() || Shared().tableauLock.HasAnyLock());
             ++frame) {
            fastest = std::max(fastest, Shared().animController.TimeScale());
            RunFrames();
        }
        Settle();
        ASSERT_TRUE(Data().GameState == GameState::Ended || !Data().hintScoreDatas.empty()) << move;
    }
    EXPECT_EQ(Data().GameState, GameState::Ended);
    EXPECT_FLOAT_EQ(fastest, FreeCellGameController::kAutoMoveTimeScale);
    Tap(glm::vec2(Screen::Size()) / 2.f);  // cuts the win animation short
    RunUntil([&] { return IsShown("Win dialog/Panel"); });
    RunSeconds(6);  // the figures and the experience have arrived
    Photograph("freecell_win_dialog");

    const nlohmann::json statistics = Stored<StatisticsData>();
    EXPECT_EQ(statistics["gamesPlayed"], 1);
    EXPECT_EQ(statistics["gamesWon"], 1);
    EXPECT_EQ(statistics["bestMoves"], Data().Version - 1);  // booked in the winning turn, before it counted
    EXPECT_GT(User().xp + User().level * 100'000, xp);
    EXPECT_FALSE(Files::Exists(folder / kSaveFileName));
    // Nor does a pause bring the won game back.
    world.SetPaused(true);
    EXPECT_FALSE(Files::Exists(folder / kSaveFileName));
    world.SetPaused(false);

    Tap("win_new_game");
    Settle();
    EXPECT_EQ(Data().GameState, GameState::Initialized);
    EXPECT_EQ(Record<StatisticsData>().gamesPlayed, 1);  // a won game is not given up
    EXPECT_THAT(PictureVersusGame(), IsEmpty());
}

// The setting only holds the cards back: the game still knows that they may go, and the next animation to end after
// it is switched on again sends them home.
TEST_F(FreeCellGameTest, AutomaticMovesSwitchedOffWaitForTheSettingAndResumeAtTheNextAnimation) {
    StartPlaying();
    Deal(1);
    User().enableAutoMoveCards = false;
    const auto cardsHome = [&] {
        int count = 0;
        for (const CardCollection& foundation : Data().finishedPiles) count += foundation.Count();
        return count;
    };
    std::istringstream solution(kSolutionOfDealOne);
    std::string move;
    // The assistant's dimming is an animation of its own, whose end is heard like any other.
    const auto endAnAnimation = [&] {
        SignalHub::Fire(GameAssistantChangedSignal(true));
        RunFrames();
        Settle();
    };
    for (int i = 0; i < 2 && solution >> move; ++i) {
        DragCard(CardNamed(move.substr(0, 2)), std::stoi(move.substr(3)));
        Settle();
    }
    endAnAnimation();
    ASSERT_EQ(cardsHome(), 0);
    EXPECT_TRUE(Data().canAutoMoveCard);

    User().enableAutoMoveCards = true;
    endAnAnimation();
    EXPECT_GT(cardsHome(), 0);
    EXPECT_THAT(PictureVersusGame(), IsEmpty());
}

// Deal 1's second move parks the 2 of clubs and bares the ace of clubs, which lies on the veiled ace of spades, which
// lies on the veiled queen of clubs: the two aces and the 2 then go home. While they go, the cards that stay keep the
// veil they had, and it is brought up to date once, after the last one has landed; a card going home flies unveiled.
TEST_F(FreeCellGameTest, TheAssistantsVeilHoldsStillWhileCardsGoHomeAndCatchesUpOnceAfterTheLast) {
    StartPlaying();
    Deal(1);
    ASSERT_TRUE(User().enableGameAssistant);
    std::istringstream solution(kSolutionOfDealOne);
    std::string move;
    for (int i = 0; i < 2 && solution >> move; ++i) {
        User().enableAutoMoveCards = i == 0;  // the second move's cards wait
        DragCard(CardNamed(move.substr(0, 2)), std::stoi(move.substr(3)));
        Settle();
    }
    const auto veils = [&] {
        std::vector<bool> veiled;
        for (int id = 0; id < 52; ++id) veiled.push_back(Shared().RendererOf(id).IsShowCover());
        return veiled;
    };
    const int queen = CardNamed("QC");
    ASSERT_TRUE(Shared().RendererOf(CardNamed("AS")).IsShowCover());
    ASSERT_TRUE(Shared().RendererOf(queen).IsShowCover());

    // The assistant's own animation ends first, and its end sends the cards home.
    User().enableAutoMoveCards = true;
    SignalHub::Fire(GameAssistantChangedSignal(true));
    std::vector<std::vector<bool>> frames{veils()};
    std::map<int, int> framesInFlight;
    size_t lastLanding = 0;
    for (size_t frame = 1; frame == 1 || Shared().animController.IsPlaying() || Shared().tableauLock.HasAnyLock();
         ++frame) {
        ASSERT_LT(frame, 600u);
        RunFrames();
        frames.push_back(veils());
        for (const CardCollection& foundation : Data().finishedPiles) {
            for (const int id : foundation) {
                const CardRenderer& card = Shared().RendererOf(id);
                if (!card.IsMoving()) continue;
                lastLanding = frame + 1;
                // As it lifts it may still be fading out of its veil, which takes 0.15 s.
                if (++framesInFlight[id] > 10) {
                    EXPECT_FALSE(card.IsShowCover()) << id << " at frame " << frame;
                }
            }
        }
    }
    Settle();
    frames.push_back(veils());
    EXPECT_THAT(framesInFlight, SizeIs(3));

    for (const CardCollection& column : Data().tableauPiles) {
        for (const int id : column) {
            std::vector<size_t> changes;
            for (size_t f = 1; f < frames.size(); ++f) {
                if (frames[f][id] != frames[f - 1][id]) changes.push_back(f);
            }
            EXPECT_LE(changes.size(), 1u) << id;
            for (const size_t f : changes) {
                EXPECT_GE(f, lastLanding) << id;
            }
        }
    }
    // Once, to what the assistant would show now.
    EXPECT_FALSE(Shared().RendererOf(queen).IsShowCover());
    SignalHub::Fire(GameAssistantChangedSignal(true));
    Settle();
    EXPECT_EQ(veils(), frames.back());
}

TEST_F(FreeCellGameTest, ARestartFindsTheGameAndItsUndo) {
    StartPlaying();
    User().enableAutoMoveCards = false;
    ExpectRestartKeepsTheGameAndItsUndo([this] { return Data().Version; });
}

TEST_F(FreeCellGameTest, ABrokenSaveGivesANewDeal) {
    Files::Write(folder / kSaveFileName, R"({"$type":"Solitaire.FreeCell.FreeCellGameData","seed":)");
    StartPlaying();
    EXPECT_EQ(Data().GameState, GameState::Initialized);
    EXPECT_TRUE(Data().IsSound());
    EXPECT_THAT(PictureVersusGame(), IsEmpty());
    TakeWarnings();

    // The deal's own save has replaced the broken one.
    ReloadTable();
    Settle();
    EXPECT_EQ(Data().GameState, GameState::Initialized);
    EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(FreeCellGameTest, NewGameAsksOnlyOnceTheGameHasChangedAndBooksTheLoss) {
    StartPlaying();
    ExpectNewGameAsksOnlyOnceTheGameHasChanged(
        [this] {
            User().enableAutoMoveCards = false;
            PlayHint();
            PlayHint();
        },
        [] { return Record<StatisticsData>().gamesLost; });
    // Every game of the session was lost, one after another.
    EXPECT_EQ(Record<StatisticsData>().currentLoseStreak, Record<StatisticsData>().gamesLost);
}

TEST_F(FreeCellGameTest, NewGameAfterNoMoreMovesBooksTheLoss) {
    StartPlaying();
    ExpectNewGameAfterNoMoreMovesBooksTheLoss(
        [this] {
            User().enableAutoMoveCards = false;
            PlayHint();
        },
        [] { return Record<StatisticsData>().gamesLost; });
    EXPECT_EQ(Record<StatisticsData>().gamesPlayed, 1);
}

TEST_F(FreeCellGameTest, APauseSavesTheClockForTheNextStart) {
    StartPlaying();
    User().enableAutoMoveCards = false;
    ExpectAPauseKeepsTheClock(kSaveFileName);
}

TEST_F(FreeCellGameTest, TheClockCountsOnlySecondsThatWerePlayed) {
    StartPlaying();
    User().enableAutoMoveCards = false;
    ExpectTheClockCountsOnlyPlayedSeconds(kSaveFileName);
}

// Fast play of every kind, automatic moves and the window changing shape in mid-flight included: once it all lands,
// the picture is the game.
TEST_F(FreeCellGameTest, ThePictureFollowsTheGameUnderFastInput) {
    StartPlaying();
    // FreeCell's own touch: a card dropped on any pile at all, legal or not.
    const int faultyRound = PlayFast(11, 240, [this](std::mt19937& random) {
        auto pile = Shared().tableauBounds.begin();
        std::advance(pile, static_cast<long>(random() % Shared().tableauBounds.size()));
        DragCard(static_cast<int>(random() % 52), pile->first);
    });
    EXPECT_EQ(faultyRound, -1) << testing::PrintToString(PictureVersusGame());
    EXPECT_THAT(TakeExceptions(), IsEmpty());
}

}  // namespace
}  // namespace Solitaire::FreeCell
