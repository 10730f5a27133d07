// FreeCell played at random over everything on screen, with ads off and on; see support/random_player.h. The short
// form runs with the suite; SOLITAIRE_RANDOM_FRAMES=1000000 gives the long one.
#include "freecell/table/freecell_game.h"
#include "support/random_player.h"

namespace Solitaire::FreeCell {
namespace {

using Testing::RandomGame;

using FreeCellRandomPlayTest = Testing::RandomPlayTest<FreeCellGame>;

TEST_P(FreeCellRandomPlayTest, NothingThatAPlayerDoesBreaksTheTable) {
    StartTheCase();
    Testing::RandomPlayer player(*this, GetParam().seed);
    player.anyDrag = [this](std::mt19937& random) {
        if (Shared().tableauBounds.empty()) return;  // not dealt yet
        auto pile = Shared().tableauBounds.begin();
        std::advance(pile, static_cast<long>(random() % Shared().tableauBounds.size()));
        DragCard(static_cast<int>(random() % 52), pile->first);
    };
    const std::vector<std::string> faults = player.Play(Testing::RandomPlayFrames(3000), 1000);
    EXPECT_THAT(faults, testing::IsEmpty()) << player.Figures();
}

INSTANTIATE_TEST_SUITE_P(Seeds, FreeCellRandomPlayTest, testing::Values(RandomGame{1, false}, RandomGame{2, true}),
                         Testing::NameOfRandomGame);

}  // namespace
}  // namespace Solitaire::FreeCell
