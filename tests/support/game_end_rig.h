// A game's two end-of-game handlers on a hub of their own, over a table of card renderers, and what they fire noted in
// the harness's trace ("win 12", "abandon 7") and in the level-ups ("level 3 from 1").
#pragma once

#include <memory>
#include <tuple>

#include "cardgame/board/card_renderer.h"
#include "cardgame/pipeline/game_hub.h"
#include "cardgame/signals.h"
#include "cardgame/ui/kit.h"
#include "support/sandbox.h"

namespace Testing {

template <class WinHandler, class AbandonHandler>
struct GameEndRig {
    using SharedData = typename WinHandler::SharedData;
    using Game = typename WinHandler::Game;

    static constexpr int kCardCount = 13 * std::tuple_size_v<decltype(Game::finishedPiles)>;

    // Inside the world's builder.
    void MakeCards() {
        using namespace Solitaire;
        Object& cards = Object::Create("PlayingCards");
        for (int id = 0; id < kCardCount; ++id) {
            shared->cardRendererMap.emplace_back(&TemplateOf<CardRenderer>("Card").Instantiate(&cards));
        }
    }

    void RegisterHandlers(Lines& trace) {
        using namespace Solitaire;
        shared->animController.Async = true;
        hub.SetControllerData(shared);
        auto win = std::make_unique<WinHandler>();
        winHandler = win.get();
        hub.Register(std::move(win));
        hub.template Register<AbandonHandler>();

        const auto note = [&trace](const char* what, int seed) { trace.push_back(fmt::format("{} {}", what, seed)); };
        SignalHub::Bind<WinGameSignal>([=](const WinGameSignal& signal) { note("win", signal.seed); });
        SignalHub::Bind<AbandonGameSignal>([=](const AbandonGameSignal& signal) { note("abandon", signal.seed); });
        SignalHub::Bind<LevelUpSignal>([this](const LevelUpSignal& signal) {
            levelUps.push_back(fmt::format("level {} from {}", signal.level, signal.lastLevel));
        });
    }

    // A game in play whose finished piles hold all the cards, pile p the ids 13p (its ace) to 13p + 12. It lasted five
    // minutes, and its version counts its moves.
    Game& Deal(int seed, Solitaire::GameType type, int version) {
        const auto game = std::make_shared<Game>();
        game->LayOutPiles();
        for (int id = 0; id < kCardCount; ++id) game->finishedPiles[static_cast<size_t>(id / 13)].Add(id);
        game->seed = seed;
        game->GameType = type;
        game->Version = version;
        game->time = 300;
        game->GameState = Solitaire::GameState::Playing;
        hub.ReplaceGameData(game);
        return *game;
    }

    void Abandon() { hub.AddEvent(Solitaire::AbandonGameEvent()); }

    std::shared_ptr<SharedData> shared = std::make_shared<SharedData>();
    Solitaire::GameHub<Game> hub;
    WinHandler* winHandler = nullptr;
    Lines levelUps;
};

}  // namespace Testing
