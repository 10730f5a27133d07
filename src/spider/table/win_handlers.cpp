#include "spider/table/win_handlers.h"

#include <array>
#include <memory>

#include "cardgame/ui/common_user_data.h"
#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "shell/config/config_records.h"
#include "spider/rules/game_history.h"
#include "spider/rules/statistics_data.h"
#include "spider/table/spider_ui_controller.h"
#include "spider/table/win_animations.h"
#include "spider/table/win_game_dialog.h"
#include "table/game_books.h"

namespace Solitaire::Spider {
namespace {

GameFigures FiguresOf(const SpiderGameData& game) {
    return {game.score, game.time, game.Version};
}

}  // namespace

void TrackGameHistory(const SpiderGameData& game, bool isWin) {
    auto& history = Record<GameHistory>();
    history.Add({.playedTime = Clock::UnixSeconds(),
                 .seed = game.seed,
                 .time = game.time,
                 .isWin = isWin,
                 .score = game.score,
                 .move = game.Version});
    history.Save(true);
}

WinGameEventHandler::WinGameEventHandler() : _spiderUserData(&Record<SpiderUserData>()) {}

void WinGameEventHandler::Handle(const WinGameEvent& /*event*/) {
    SpiderGameSharedData& shared = Data();
    const SpiderGameData& game = shared.SpiderData();

    StartGain(*_spiderUserData);
    if (game.GameType != GameType::Custom) {
        UpdateStatistics(game);
        UpdateXPAndLevel(game);
    }
    TrackGameHistory(game, true);
    const StatisticsSuit statistics = Record<StatisticsData>().GetStatistic(game.numberOfSuits);

    // The game outlives the handler's turn: the next deal replaces it only after the dialog.
    const auto held = shared.GameData();
    const auto ending = [&shared, held, statistics] {
        const auto& won = dynamic_cast<const SpiderGameData&>(*held);
        SignalHub::Fire(WinGameSignal{.seed = won.seed, .gameType = won.GameType});
        if (shared.uiController && shared.uiController->winGameDialog) {
            shared.uiController->winGameDialog->Show(won, statistics);
        }
    };
    _winGameSequence.Play(RandomWinAnimation().AnimSequence(shared), shared.animController, game.Version,
                          {this, ending});
}

void WinGameEventHandler::UpdateStatistics(const SpiderGameData& game) {
    auto& statistics = Record<StatisticsData>();
    BookWin(statistics.GetStatistic(game.numberOfSuits), FiguresOf(game));
    statistics.Save(true);
    BookWinForRating();
}

void WinGameEventHandler::UpdateXPAndLevel(const SpiderGameData& game) {
    GiveExperience(*_spiderUserData, Record<SpiderXPConfig>().GetRandomGameXP(game.numberOfSuits),
                   Record<LevelConfig>());
}

Solitaire::IWinAnimation<SpiderGameSharedData>& WinGameEventHandler::RandomWinAnimation() {
    static const std::array<std::unique_ptr<IWinAnimation>, 6> winAnimations{
        std::make_unique<CardJumpWinAnimation1>(), std::make_unique<CardJumpWinAnimation2>(),
        std::make_unique<CardJumpWinAnimation3>(), std::make_unique<CardJumpWinAnimation4>(),
        std::make_unique<CardJumpWinAnimation5>(), std::make_unique<CardJumpWinAnimation6>()};
    static EmptyWinAnimation emptyWinAnimation;

    if (!Record<CommonUserData>().winGameAnimation) return emptyWinAnimation;
    return *winAnimations[static_cast<size_t>(Random::Index(static_cast<int>(winAnimations.size())))];
}

void AbandonGameEventHandler::Handle(const AbandonGameEvent& /*event*/) {
    const SpiderGameData& game = Data().SpiderData();
    if (IsGivenUp(game)) {
        if (game.GameType != GameType::Custom) {
            auto& statistics = Record<StatisticsData>();
            BookLoss(statistics.GetStatistic(game.numberOfSuits));
            statistics.Save(true);
            BookLossForRating();
        }
        TrackGameHistory(game, false);
    }
    SignalHub::Fire(AbandonGameSignal{.seed = game.seed, .gameType = game.GameType});
}

}  // namespace Solitaire::Spider
