// A whole game program in a test: its type module, the local services, the screen watcher, and the table once its
// scene has loaded, with touches at card positions. Each game's harness derives from it and adds its own piles and
// its check of the picture against the game.
#pragma once

#include <optional>
#include <random>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <glm/geometric.hpp>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "cardgame/pipeline/game_events.h"
#include "cardgame/ui/device_screen.h"
#include "framework/type_collector.h"
#include "persistence/serialization_binder.h"
#include "platform/core/files.h"
#include "platform/scene/camera.h"
#include "platform/services/local/local_ads_network.h"
#include "platform/services/local/local_services.h"
#include "support/harness.h"

namespace Testing {

template <class GameController>
class TableProgram : public Harness {
public:
    TableProgram(const GameCore::TypeModule& types, const char* gameSceneName) : _gameSceneName(gameSceneName) {
        GameCore::TypeCollector::Load(types);
        _services.emplace(Platform::LocalServices::Options{});
        Platform::Object& watcher = Platform::Object::Create("Screen watcher");
        watcher.KeepAcrossScenes();
        watcher.Add<Solitaire::DeviceScreen>();
    }

    ~TableProgram() override { _adsNetwork.reset(); }

    // Loads the table afresh from what is on disk, as the next start of the program would find it.
    void ReloadTable() {
        world.LoadScene(_gameSceneName);
        RunUntil([&] { return Controller() != nullptr; });
        RunFrames(2);
    }

    GameController* Controller() const { return world.Find<GameController>(); }
    GameController& Game() const { return *Controller(); }
    auto& Data() const { return Game().GameHub().GameData(); }
    const auto& Shared() const { return Game().SharedData(); }

    // Until every animation has landed.
    void Settle() {
        RunUntil([&] { return !Shared().animController.IsPlaying() && !Shared().tableauLock.HasAnyLock(); });
        RunSeconds(0.5);
    }

    glm::vec2 OnScreen(glm::vec3 world) const { return Platform::Camera::Main().WorldToScreen(glm::vec2(world)); }

    // A touch on the strip of the card that shows, near its top edge.
    glm::vec2 CardOnScreen(int cardId) const {
        return OnScreen(Shared().RendererOf(cardId).Owner().Position()) +
               glm::vec2(0, Platform::Camera::Main().PixelsPerUnit() * Shared().visualHelper->cardSize.y * 0.42f);
    }

    void TapCard(int cardId) { Harness::Tap(CardOnScreen(cardId)); }

    // Drops the card's run on a pile, dragged as a finger would.
    virtual void DragCard(int cardId, int toPileId) = 0;

    // One line for each thing on screen that the settled game does not agree with.
    virtual std::vector<std::string> PictureVersusGame() const = 0;

    // The best move on offer, played by dragging its run.
    void PlayHint() {
        const auto hint = Data().hintScoreDatas.front();
        DragCard(hint.subCardCollection.cardId, hint.toCollectionId);
        Settle();
    }

    // The cards of every pile, for comparing two moments of a game.
    std::vector<std::vector<int>> Piles() const {
        std::vector<std::vector<int>> piles;
        for (const auto& [id, pile] : Data().cardCollectionMap) piles.emplace_back(pile->begin(), pile->end());
        return piles;
    }

    // A record as its file holds it.
    template <class T>
    nlohmann::json Stored(const char* folderName = "DefaultProfile") const {
        const std::string name = GameCore::SerializationBinder().BindToName(typeid(T));
        return nlohmann::json::parse(Files::Read(folder / folderName / name));
    }

    // Two moves, a start afresh from what is on disk, and two undos across it: the moves come back with the game's
    // figure (its version, or what else the game counts), and then the deal.
    template <class Figure>
    void ExpectRestartKeepsTheGameAndItsUndo(Figure figure) {
        const auto dealt = Piles();
        PlayHint();
        PlayHint();
        const auto played = Piles();
        const auto counted = figure();

        ReloadTable();
        Settle();
        EXPECT_EQ(Piles(), played);
        EXPECT_EQ(figure(), counted);
        EXPECT_THAT(PictureVersusGame(), testing::IsEmpty());

        Tap("undo");
        Settle();
        Tap("undo");
        Settle();
        EXPECT_EQ(Piles(), dealt);
        EXPECT_THAT(PictureVersusGame(), testing::IsEmpty());
    }

    // While the deal is as dealt, a new game comes at once. Once `change` has changed it, a new game asks first; a
    // cancel keeps the game, and a yes deals afresh and books one loss in the figure that `lost` reads.
    template <class Change, class Lost>
    void ExpectNewGameAsksOnlyOnceTheGameHasChanged(Change change, Lost lost) {
        const int firstSeed = Data().seed;
        Tap("new_game");
        RunSeconds(0.5);
        EXPECT_FALSE(IsShown("dialog_accept"));
        EXPECT_NE(Data().seed, firstSeed);
        Settle();

        change();
        const int seed = Data().seed;
        const int lostBefore = lost();
        Tap("new_game");
        RunSeconds(0.5);
        ASSERT_TRUE(IsShown("dialog_accept"));
        EXPECT_EQ(TextOf("Standard dialog/Title"), "Warning!");
        Tap("dialog_cancel");
        RunSeconds(0.5);
        EXPECT_EQ(Data().seed, seed);
        EXPECT_EQ(lost(), lostBefore);

        Tap("new_game");
        RunSeconds(0.5);
        ASSERT_TRUE(IsShown("dialog_accept"));
        Tap("dialog_accept");
        Settle();
        EXPECT_NE(Data().seed, seed);
        EXPECT_EQ(lost(), lostBefore + 1);
    }

    // "No more moves!" gives the game up only by its New Game, and then as the new-game button's question does: one
    // loss in the figure that `lost` reads, and a new deal. Its Undo takes the last move back and books nothing.
    template <class Change, class Lost>
    void ExpectNewGameAfterNoMoreMovesBooksTheLoss(Change change, Lost lost) {
        const auto runOutOfMoves = [&] {
            Game().Hub().AddEvent(Solitaire::OutOfMovesEvent());
            RunSeconds(0.5);
            ASSERT_TRUE(IsShown("dialog_accept"));
            EXPECT_EQ(TextOf("Standard dialog/Title"), "No more moves!");
        };
        change();
        const int seed = Data().seed, version = Data().Version, lostBefore = lost();
        runOutOfMoves();
        Tap("dialog_cancel");
        Settle();
        EXPECT_LT(Data().Version, version + 2);  // the undo's turn, after the last move's
        EXPECT_EQ(Data().seed, seed);
        EXPECT_EQ(lost(), lostBefore);

        runOutOfMoves();
        Tap("dialog_accept");
        Settle();
        EXPECT_NE(Data().seed, seed);
        EXPECT_EQ(Data().GameState, Solitaire::GameState::Initialized);
        EXPECT_EQ(lost(), lostBefore + 1);
    }

    // The clock runs on between moves, and a pause, which a minimised window and every quit bring, saves it with the
    // game: the next start goes on from the time that had run, not from the time of the last move, and with as many
    // moves as there were.
    void ExpectAPauseKeepsTheClock(const char* saveFileName) {
        const auto storedTime = [&] {
            return nlohmann::json::parse(Files::Read(folder / saveFileName))["time"].template get<int>();
        };
        PlayHint();
        const int version = Data().Version;
        RunSeconds(5);
        ASSERT_GE(Data().time, storedTime() + 4);

        world.SetPaused(true);
        const int paused = Data().time;
        EXPECT_EQ(storedTime(), paused);
        world.SetPaused(false);

        ReloadTable();
        EXPECT_EQ(Data().time, paused);
        EXPECT_EQ(Data().Version, version);
    }

    // A second counts once it has been played, the first after a resume or a start as well: however many short spells
    // of play there are, the clock adds none that nobody played.
    void ExpectTheClockCountsOnlyPlayedSeconds(const char* saveFileName) {
        const auto timeAfter = [&](double seconds) {
            RunSeconds(seconds);
            return Data().time;
        };
        Game().OnHintClicked();  // the deal's first request
        ASSERT_EQ(timeAfter(2.5), 2);

        world.SetPaused(true);
        world.SetPaused(false);
        EXPECT_EQ(timeAfter(0.95), 2);
        EXPECT_EQ(timeAfter(0.1), 3);

        // Ten starts of half a second, each ended by a quit.
        world.SetPaused(true);
        world.SetPaused(false);
        for (int start = 0; start < 10; ++start) {
            ReloadTable();
            RunSeconds(0.5);
            world.SetPaused(true);
            world.SetPaused(false);
        }
        EXPECT_EQ(nlohmann::json::parse(Files::Read(folder / saveFileName))["time"], 3);
    }

    // A dealt table that agrees with its picture, and takes its best move.
    void ExpectPlayable() {
        RunUntil([&] { return Data().GameState != Solitaire::GameState::NotInitialized; });
        Settle();
        ASSERT_THAT(PictureVersusGame(), testing::IsEmpty());
        const auto hints = Data().hintScoreDatas;
        if (hints.empty()) return;
        const int version = Data().Version;
        DragCard(hints.front().subCardCollection.cardId, hints.front().toCollectionId);
        Settle();
        EXPECT_GT(Data().Version, version);
        EXPECT_THAT(PictureVersusGame(), testing::IsEmpty());
    }

    // Fast play of every kind: drags of legal moves, taps, undos, hints, new games, and the window changing shape in
    // mid-flight. `ownMove` is a touch that only the game has. Every forty rounds, once the cards have landed, the
    // picture must be the game; the first time it is not, the round is returned, and -1 when it always was.
    template <class OwnMove>
    int PlayFast(unsigned seed, int rounds, OwnMove ownMove) {
        std::mt19937 random(seed);
        const glm::ivec2 shapes[] = {{540, 960}, {1280, 720}, {360, 780}, {1024, 768}};
        for (int round = 0; round < rounds; ++round) {
            const auto& hints = Data().hintScoreDatas;
            switch (random() % 9) {
                case 0:
                case 1:
                case 2:
                    if (!hints.empty()) {
                        const auto& hint = hints[random() % hints.size()];
                        DragCard(hint.subCardCollection.cardId, hint.toCollectionId);
                    }
                    break;
                case 3:
                    if (!hints.empty()) TapCard(hints[random() % hints.size()].subCardCollection.cardId);
                    break;
                case 4: Game().OnUndoClicked(); break;
                case 5: ownMove(random); break;
                case 6: Game().OnHintClicked(); break;
                case 7:
                    if (random() % 8 == 0) Resize(shapes[random() % 4].x, shapes[random() % 4].y);
                    break;
                case 8:
                    if (random() % 12 == 0) Game().NewGame(-1);
                    break;
            }
            RunFrames(static_cast<int>(random() % 6));
            if (round % 40 == 39) {
                Settle();
                if (!PictureVersusGame().empty()) return round;
            }
            if (IsShown("dialog_cancel")) Tap("dialog_cancel");
            if (IsShown("win_new_game")) Tap("win_new_game");
        }
        return -1;
    }

    // What differs between the settled picture and the game, one line for each card that is not at rest where the
    // layout puts it, face as in the game and in sight where `isShown(pileId, index, count)` says.
    template <class IsShown>
    std::vector<std::string> CardsVersusGame(IsShown isShown) const {
        std::vector<std::string> faults;
        const Solitaire::Table::TableCards cards = Shared().Cards();
        for (const auto& [pileId, pile] : Data().cardCollectionMap) {
            for (int i = 0; i < pile->Count(); ++i) {
                const int id = (*pile)[i];
                const Solitaire::CardRenderer& renderer = cards.Renderer(id);
                const glm::vec3 at = renderer.Owner().Position(), wanted = cards.RestingPlace(id);
                if (glm::length(at - wanted) > 1e-3f) {
                    faults.push_back(
                        fmt::format("card {} of pile {} at ({:.3f}, {:.3f}, {:.1f}), not ({:.3f}, {:.3f}, {:.1f})", id,
                                    pileId, at.x, at.y, at.z, wanted.x, wanted.y, wanted.z));
                }
                if (renderer.IsReveal() != Data().cardMap[id].isReveal) {
                    faults.push_back(fmt::format("card {} shows the wrong face", id));
                }
                const bool shown = isShown(pileId, i, pile->Count());
                if (renderer.Owner().IsActive() != shown) {
                    faults.push_back(fmt::format("card {} of pile {} is {}", id, pileId, shown ? "hidden" : "shown"));
                }
                if (renderer.IsMoving()) faults.push_back(fmt::format("card {} is still moving", id));
            }
        }
        if (Shared().tableauLock.HasAnyLock()) faults.push_back("a pile is still locked");
        if (Shared().selectingCardCollection) faults.push_back("a run is still held");
        return faults;
    }

private:
    const char* _gameSceneName;
    std::optional<Platform::LocalServices> _services;
    std::optional<Platform::LocalAdsNetwork> _adsNetwork{std::in_place};
};

}  // namespace Testing
