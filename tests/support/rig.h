// A game without a screen: a hub that saves and lists its moves as a controller's would, played by requests alone.
#pragma once

#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "cardgame/pipeline/game_actions.h"
#include "cardgame/pipeline/game_hub.h"
#include "cardgame/pipeline/hint_action.h"
#include "cardgame/pipeline/load_game_action.h"
#include "cardgame/pipeline/save_game_action.h"
#include "cardgame/pipeline/solitaire_serialization_binder.h"
#include "cardgame/pipeline/tap_card_action.h"
#include "cardgame/pipeline/undo_action.h"
#include "support/card_text.h"

namespace Testing {

using namespace Solitaire;

template <class GameData>
class Rig {
public:
    static constexpr const char* kFileName = "Save.data";

    GameData& Game() const { return hub.GameData(); }
    std::string Pile(int id) const { return Text(Game().Pile(id)); }

    // Every pile's card ids, and which of them are face up.
    std::string Table() const {
        std::string table;
        for (const auto& [id, pile] : Game().cardCollectionMap) {
            table += fmt::format("{}: {} [{}]\n", id, Text(*pile), fmt::join(pile->begin(), pile->end(), ","));
        }
        return table;
    }

    // Sets up a position that need not hold a whole deck.
    void Arrange(const std::map<int, std::string>& piles) {
        const auto game = std::make_shared<GameData>();
        game->LayOutPiles();
        for (const auto& [id, text] : piles) game->Pile(id).AddRange(AddCards(game->cardMap, text));
        game->GameState = GameState::Playing;
        hub.ReplaceGameData(game);
        hub.template Process<RemapDataAction>();
    }

    // The top cards of a pile, as a touch picks them up.
    SubCardCollection Pick(int pileId, int count = 1) const {
        const CardCollection& pile = Game().Pile(pileId);
        return SubCardCollection::StartingAt(Game().cardMap, pile[pile.Count() - count], &pile, _runRule, true);
    }

    template <class Request, class... Args>
    bool Send(Args&&... args) {
        return hub.template Process<Request>(std::forward<Args>(args)...).isValid;
    }
    bool Drag(int from, int to, int count = 1) { return Send<DragCardAction>(Pick(from, count), to); }
    bool Tap(int pileId, int count = 1) { return Send<TapCardAction>(Pick(pileId, count)); }
    bool Undo() { return Send<UndoAction>(); }

    // Something that a player might do: mostly a legal move, by drag or by tap, and now and then a wrong one.
    void PlayAtRandom(std::mt19937& random) {
        const auto& moves = Game().hintScoreDatas;
        if (moves.empty()) return;
        const HintScoreData move = moves[random() % moves.size()];
        switch (random() % 8) {
            case 0: Send<HintAction>(); break;
            case 1: Send<DragCardAction>(move.subCardCollection, int(random() % Game().tableauPiles.size())); break;
            case 2: Send<TapCardAction>(move.subCardCollection); break;
            default: Send<DragCardAction>(move.subCardCollection, move.toCollectionId);
        }
    }

    // Needs a data folder.
    void SaveEveryTurn() { hub.EnqueueEndTurn(std::make_shared<SaveGameAction>(settings, kFileName, true)); }
    bool Load() { return Send<LoadGameAction>(settings, kFileName) && Send<RemapDataAction>(); }

    // From now on, writes a line to `events` for each event of this type.
    template <class Event, class Describe>
    void Note(Describe describe) {
        hub.template Register<Noter<Event>>([=, this](const Event& event) { events.push_back(describe(event)); });
    }

    template <class Event>
    void Note(const char* line) {
        Note<Event>([=](const Event&) { return line; });
    }

    std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

    const GameCore::JsonSettings settings;
    TableauLock locks;
    GameHub<GameData> hub;
    std::vector<std::string> events;

protected:
    Rig(const GameCore::TypeModule& types, CollectionRule runRule)
        : settings(GameFileSettings(types)), _runRule(runRule) {
        Register<SaveGameActionExecutor, LoadGameActionExecutor<GameData>, UndoActionExecutor>();
        hub.EnqueueEndTurn(std::make_shared<CheckAvailableMovesAction>());
    }

    template <class... Executors>
    void Register() {
        (hub.template Register<Executors>(), ...);
    }

private:
    template <class Event>
    struct Noter final : EventHandler<Event, IControllerData> {
        explicit Noter(std::function<void(const Event&)> note) : note(std::move(note)) {}
        void Handle(const Event& event) override { note(event); }
        std::function<void(const Event&)> note;
    };

    CollectionRule _runRule;
};

}  // namespace Testing
