/*
 * Starts and plays a whole Spider game on damaged files. The fixture hands its steps to
 * MutatedFiles as callbacks, and the test makes the files before it runs the cases.
 */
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
    // The difficulty is chosen only if its panel shows; either way, play must wait for a game to
    // exist and its cards to land.
    game.RunUntil([&] { return game.Data().GameState != GameState::NotInitialized; });
    game.Settle();
}

int PlayFast(SpiderGame& game, unsigned seed) {
    return game.PlayFast(seed, 40, [&](std::mt19937&) {
        // Taps the stock only while piles remain and no column is empty.
        if (game.Data().RemainDealPile() > 0 && !game.Data().HasEmptyTableau()) game.TapStock();
    });
}

struct SpiderDamagedFilesTest : Testing::MutatedFiles<SpiderGame> {
    SpiderDamagedFilesTest()
        : MutatedFiles({
              .begin = BeginPlaying,
              .play = PlayFast,
              .useTheRest = [](SpiderGame&) { Record<SpiderXPConfig>().GetRandomGameXP(1); },
              .unreadConfigs = {"freecellXPConfig.json", "freecell/appInfos.json"},
          }) {}
};

TEST_F(SpiderDamagedFilesTest, EachDamagedFileCostsAWarningAndLeavesAPlayableTable) {
    MakeFiles();
    RunCases();
}

}  // namespace
}  // namespace Solitaire::Spider
