// FreeCell played at random over everything on screen, with ads off and on; see support/random_player.h. The short
// form runs with the suite; SOLITAIRE_RANDOM_FRAMES=1000000 gives the long one.
#include "freecell/table/freecell_game.h"
#include "platform/core/application.h"
#include "support/random_player.h"

namespace Solitaire::FreeCell {
namespace {

struct RandomGame {
    unsigned seed;
    bool adsOn;
};

class FreeCellRandomPlayTest : public FreeCellGame, public testing::WithParamInterface<RandomGame> {
public:
    ~FreeCellRandomPlayTest() override { std::filesystem::remove_all(_assets); }

protected:
    const Files::Path _assets = folder.string() + "-assets";
};

TEST_P(FreeCellRandomPlayTest, NothingThatAPlayerDoesBreaksTheTable) {
    if (GetParam().adsOn) Application::SetAssetsPath(Testing::AssetsWithAdsOn(ASSETS_FOLDER, _assets));
    Start();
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
                         [](const auto& info) {
                             return fmt::format("{}{}", info.param.adsOn ? "AdsOn" : "AdsOff", info.param.seed);
                         });

}  // namespace
}  // namespace Solitaire::FreeCell
