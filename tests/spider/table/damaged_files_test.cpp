#include "shell/config/config_records.h"
#include "spider/table/spider_game.h"
#include "support/mutated_files.h"

namespace Solitaire::Spider {
namespace {

void BeginPlaying(SpiderGame& game) {
    game.Start();
    if (game.IsShown("select_difficulty_play")) {
        game.Tap("2 Suits");
        game.Tap("select_difficulty_play");
    }
    game.RunUntil([&] { return game.Data().GameState != GameState::NotInitialized; });
    game.Settle();
}

int PlayFast(SpiderGame& game, unsigned seed, int rounds) {
    return game.PlayFast(seed, rounds, [&](std::mt19937&) {
        if (game.Data().RemainDealPile() > 0 && !game.Data().HasEmptyTableau()) game.TapStock();
    });
}

struct SpiderDamagedFilesTest : Testing::MutatedFiles<SpiderGame> {
    SpiderDamagedFilesTest()
        : MutatedFiles({
              .begin = BeginPlaying,
              .play = [](SpiderGame& game, unsigned seed) { return PlayFast(game, seed, 40); },
              .useTheRest = [](SpiderGame&) { Record<SpiderXPConfig>().GetRandomGameXP(1); },
              .unreadConfigs = {"freecellXPConfig.json"},
          }) {}
};

TEST_F(SpiderDamagedFilesTest, EachDamagedFileCostsAWarningAndLeavesAPlayableTable) {
    MakeFiles([](SpiderGame& game) {
        PlayFast(game, 1, 60);
        game.Game().NewGame(-1);
        game.Settle();
        PlayFast(game, 2, 20);
    });
    RunCases();
}

}  // namespace
}  // namespace Solitaire::Spider
