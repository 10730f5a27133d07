#include "table/auto_player.h"

#include <functional>

#include "cardgame/pipeline/save_game_action.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/scene/world.h"

namespace Solitaire {
namespace {

// Turns of a game, which its save keeps across restarts: long enough to book a loss now and then, short enough to
// see many deals.
constexpr int kTurnsInAGame = 40;

}  // namespace

AutoPlayer::AutoPlayer(unsigned seed) : _random(seed) {
    SaveGameActionExecutor::OnWriting.Add({this, &AutoPlayer::OnSaving});
}

size_t AutoPlayer::Digest(std::string_view savedText) {
    return savedText.empty() ? 0 : std::hash<std::string_view>{}(savedText);
}

void AutoPlayer::OnDestroy() {
    SaveGameActionExecutor::OnWriting.Remove({this, &AutoPlayer::OnSaving});
}

void AutoPlayer::OnSaving(std::string_view savedText) {
    Log::Info("Autoplay: saving {:016x}", Digest(savedText));
}

void AutoPlayer::OnFrame() {
    Clock::WakeNextFrame();  // it plays on at the frame rate, as a player would
    auto* table = Platform::World::Current().Find<TableGameController>();
    if (!table || !table->IsStill()) return;
    if (_table.Get() != table) {
        _table = table;
        const IGameData& game = table->Hub().Data();
        Log::Info("Autoplay: playing a game of {} undo steps", game.EventHistories.size());
    }
    PlayOneMove(*table);
}

// The chances are a player's who mostly moves on, takes a move back now and then, and rarely gives up.
void AutoPlayer::PlayOneMove(TableGameController& table) {
    const auto& game = dynamic_cast<const CardGameData&>(table.Hub().Data());
    const auto& moves = game.hintScoreDatas;
    const bool isOver = game.GameState == GameState::Ended || moves.empty() || game.Version >= kTurnsInAGame;

    if (isOver) {
        Log::Info("Autoplay: new deal after version {}", game.Version);
        table.GiveUpAndDeal();
    } else if (_random() % 6 == 0 && !game.EventHistories.empty()) {
        Log::Info("Autoplay: undo at version {}", game.Version);
        table.OnUndoClicked();
    } else {
        const HintScoreData& move = moves[_random() % moves.size()];
        Log::Info("Autoplay: card {} to pile {} at version {}", move.subCardCollection.cardId, move.toCollectionId,
                  game.Version);
        table.PlayMove(move);
    }
}

}  // namespace Solitaire
