// Spider played at random over everything on screen, with ads off and on; see support/random_player.h. The short form
// runs with the suite; SOLITAIRE_RANDOM_FRAMES=1000000 gives the long one.
#include "spider/table/replay_game_controller.h"
#include "spider/table/spider_game.h"
#include "support/random_player.h"

namespace Solitaire::Spider {
namespace {

using Testing::RandomGame;

using SpiderRandomPlayTest = Testing::RandomPlayTest<SpiderGame>;

TEST_P(SpiderRandomPlayTest, NothingThatAPlayerDoesBreaksTheTable) {
    StartTheCase();
    Testing::RandomPlayer player(*this, GetParam().seed);
    player.ownMove = [this](std::mt19937&) {
        if (Data().RemainDealPile() > 0) TapStock();
    };
    player.anyDrag = [this](std::mt19937& random) {
        if (Data().cardMap.empty()) return;  // not dealt yet
        DragCard(static_cast<int>(random() % Data().cardMap.size()), static_cast<int>(random() % 10));
    };
    player.ownOverlays = [this] {
        auto* replay = world.Find<SpiderReplayGameController>();
        return replay ? std::vector<Platform::Object*>{&replay->Owner()} : std::vector<Platform::Object*>{};
    };
    const std::vector<std::string> faults = player.Play(Testing::RandomPlayFrames(3000), 1000);
    EXPECT_THAT(faults, testing::IsEmpty()) << player.Figures();
}

// Seed 2 once left a row hidden that a deal had dealt again while its undo still flew back to the stock.
INSTANTIATE_TEST_SUITE_P(Seeds, SpiderRandomPlayTest,
                         testing::Values(RandomGame{1, false}, RandomGame{2, true}, RandomGame{3, true}),
                         Testing::NameOfRandomGame);

}  // namespace
}  // namespace Solitaire::Spider
