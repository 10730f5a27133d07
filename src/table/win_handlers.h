// The two ends of a game, as both tables book and show them. A win books the figures, the rate prompt's counters and
// the experience (none of them for a Custom game), then plays a win animation behind the winning turn; when it is over,
// WinGameSignal goes out and the win dialog opens with the figures as the books left them. Leaving a game that was
// dealt and had not ended yet books a loss (again none for a Custom game), and every abandon fires AbandonGameSignal.
//
// A game names its pieces in a small struct of books:
//     using SharedData, Game, UserData, StatisticsRecord, Statistics;
//     static Statistics& StatisticsOf(StatisticsRecord&, const Game&);  the figures that the game counts towards
//     static int RewardXP(const Game&);                                  the experience that a win of it brings
// and its handlers open its dialog, choose its animation and add whatever else it records.
#pragma once

#include <memory>

#include "cardgame/pipeline/event_handler.h"
#include "cardgame/pipeline/game_events.h"
#include "cardgame/signals.h"
#include "cardgame/ui/kit.h"
#include "shell/config/level_config.h"
#include "table/game_books.h"
#include "table/win_animations.h"
#include "table/win_sequence.h"

namespace Solitaire {

template <class Books>
class TableWinGameEventHandler : public EventHandler<WinGameEvent, typename Books::SharedData> {
public:
    using SharedData = typename Books::SharedData;
    using Game = typename Books::Game;
    using Statistics = typename Books::Statistics;

    TableWinGameEventHandler() : _userData(&Record<typename Books::UserData>()) {}

    // From the queuing of the win animation to its end. The new-game button must not deal under jumping cards: while
    // the animation plays, it only cuts it short, as a touch does, and the dialog opens.
    WinSequence& Sequence() { return _winGameSequence; }

protected:
    // Whatever kind of game was won, after the books and before the dialog's figures are taken.
    virtual void OnWon(const Game& /*game*/) {}

    virtual IWinAnimation<SharedData>& RandomWinAnimation() const = 0;
    virtual void ShowDialog(const Game& game, const Statistics& statistics) = 0;

private:
    void Handle(const WinGameEvent& /*event*/) final {
        SharedData& shared = this->Data();
        // The game outlives the handler's turn: the next deal replaces it only after the dialog.
        const std::shared_ptr<IGameData> held = shared.GameData();
        const auto& game = dynamic_cast<const Game&>(*held);

        StartGain(*_userData);
        if (game.GameType != GameType::Custom) {
            UpdateStatistics(game);
            UpdateXPAndLevel(game);
        }
        OnWon(game);
        const Statistics statistics = Books::StatisticsOf(Record<typename Books::StatisticsRecord>(), game);

        const auto ending = [this, held, statistics] {
            const auto& won = dynamic_cast<const Game&>(*held);
            SignalHub::Fire(WinGameSignal{.seed = won.seed, .gameType = won.GameType});
            ShowDialog(won, statistics);
        };
        // A game that hurries its own moves along (FreeCell's cards flying home) must not hurry the show.
        shared.animController.SetTimeScale(1);
        _winGameSequence.Play(RandomWinAnimation().AnimSequence(shared), shared.animController, game.Version,
                              {this, ending});
    }

    void UpdateStatistics(const Game& game) {
        auto& record = Record<typename Books::StatisticsRecord>();
        BookWin(Books::StatisticsOf(record, game), FiguresOf(game));
        record.Save(true);
        BookWinForRating();
    }

    void UpdateXPAndLevel(const Game& game) {
        GiveExperience(*_userData, Books::RewardXP(game), Record<LevelConfig>());
    }

    static GameFigures FiguresOf(const Game& game) {
        if constexpr (requires { game.score; }) {
            return {game.score, game.time, game.Version};
        } else {
            return {0, game.time, game.Version};
        }
    }

    typename Books::UserData* _userData;
    WinSequence _winGameSequence;
};

template <class Books>
class TableAbandonGameEventHandler : public EventHandler<AbandonGameEvent, typename Books::SharedData> {
public:
    using Game = typename Books::Game;

protected:
    // A game given up, whatever kind of game it was, after the books.
    virtual void OnGivenUp(const Game& /*game*/) {}

private:
    void Handle(const AbandonGameEvent& /*event*/) final {
        const auto& game = dynamic_cast<const Game&>(this->Data().CardData());
        if (IsGivenUp(game)) {
            if (game.GameType != GameType::Custom) TrackStatistics(game);
            OnGivenUp(game);
        }
        SignalHub::Fire(AbandonGameSignal{.seed = game.seed, .gameType = game.GameType});
    }

    void TrackStatistics(const Game& game) {
        auto& record = Record<typename Books::StatisticsRecord>();
        BookLoss(Books::StatisticsOf(record, game));
        record.Save(true);
        BookLossForRating();
    }
};

}  // namespace Solitaire
