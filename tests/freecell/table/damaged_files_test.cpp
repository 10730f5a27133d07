#include "freecell/table/freecell_game.h"
#include "shell/config/config_records.h"
#include "support/mutated_files.h"

namespace Solitaire::FreeCell {
namespace {

void BeginPlaying(FreeCellGame& game) {
    game.Start();
    game.RunUntil([&] { return game.Data().GameState != GameState::NotInitialized; });
    game.Settle();
}

int PlayFast(FreeCellGame& game, unsigned seed) {
    // FreeCell's own touch: a card dropped on any pile at all, legal or not.
    return game.PlayFast(seed, 40, [&](std::mt19937& random) {
        auto pile = game.Shared().tableauBounds.begin();
        std::advance(pile, static_cast<long>(random() % game.Shared().tableauBounds.size()));
        game.DragCard(static_cast<int>(random() % 52), pile->first);
    });
}

struct FreeCellDamagedFilesTest : Testing::MutatedFiles<FreeCellGame> {
    FreeCellDamagedFilesTest()
        : MutatedFiles({
              .begin = BeginPlaying,
              .play = PlayFast,
              .useTheRest = [](FreeCellGame&) { static_cast<void>(Record<FreeCellXPConfig>().randomGameXP); },
              // It reads its own freecell/appInfos.json in place of the shared one.
              .unreadConfigs = {"apiConfig.json", "appInfos.json", "spiderXPConfig.json", "tutorialConfig.json"},
          }) {}
};

TEST_F(FreeCellDamagedFilesTest, EachDamagedFileCostsAWarningAndLeavesAPlayableTable) {
    MakeFiles();
    RunCases();
}

}  // namespace
}  // namespace Solitaire::FreeCell
