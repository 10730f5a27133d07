/*
 * Opens the win dialog over a made-up game and checks its figures, the reward animation, the new
 * game request, sharing and the fit in several window shapes. The fixture sets up the level and
 * app records first, then builds a camera and a canvas and instantiates the dialog from its
 * template. Show writes the experience gain into the user record and the result into the game
 * before it opens the dialog. Animation states and new game requests come back as signals and land
 * in one trace, which the tests compare with the steps they expect.
 */
#include "spider/table/win_game_dialog.h"

#include <cmath>
#include <thread>

#include "cardgame/board/camera_auto_size.h"
#include "cardgame/signals.h"
#include "platform/services/deep_links.h"
#include "platform/services/local/local_java_bridge.h"
#include "shell/config/badge_list.h"
#include "shell/config/level_config.h"
#include "shell/config/shell_types.h"
#include "shell/layout/universal_ui.h"
#include "spider/rules/spider_types.h"
#include "spider/rules/spider_user_data.h"
#include "support/table_harness.h"

namespace Solitaire::Spider {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Ranks change at level 3; every level takes 100.
constexpr const char* kLevels = R"({
    "levelXPs": {"1-9": 100},
    "ranks": {"1-2": {"title": "Novice", "badge": "badges/bronze", "color": "#94501c"},
              "3-9": {"title": "Adept", "badge": "badges/gold", "color": "#8f6500"}},
    "rankExtension": {"fromLevel": 10, "stepLevel": 5, "baseTitle": "Legend", "badge": "badges/diamond"}})";

// Gives a short link, or none, on a thread of its own.
struct FakeDeepLinks final : Platform::DeepLinks {
    void Subscribe(Callback<const std::string&>) override {}
    void GetShortLink(const std::string& longLink,
                      std::function<void(std::optional<std::string>)> continuation) override {
        asked.push_back(longLink);
        // The continuation gets its own copy of shortLink and runs on another thread, but the join
        // holds the caller until it has returned. A test can therefore change shortLink between
        // two taps without a race.
        std::thread(continuation, shortLink).join();
    }
    std::optional<std::string> shortLink;
    Testing::Lines asked;
};

class WinGameDialogTest : public Testing::TableHarness {
public:
    WinGameDialogTest() {
        GameCore::TypeCollector::Load(ShellTypes());
        GameCore::TypeCollector::Load(SpiderTypes());
        const auto system = std::make_shared<GameCore::DataSystem>(std::make_unique<GameCore::JsonDataSerializer>());
        system->Load();
        Locator<GameCore::IDataSystem>::Set(system);
        system->SetDefault<LevelConfig>(kLevels);
        system->SetDefault<AppInfos>(R"({"shareGameDynamicLink": "solitaire://link/shareGame?seed=#seed#",
            "shareGameMessage": "I won game #seed# in #time#, and #seed# is yours to try: #link#"})");
        // The badges are handed over after the levels are set, so that the ranks they are matched
        // with are the ones above.
        Record<LevelConfig>().Setup(BadgeList::Load());

        world.Build([&] {
            Object& camera = Object::Create("Camera");
            camera.Add<CameraAutoSize>(camera.Add<Platform::Camera>());
            Object& ui = Object::Create("UI");
            GameCore::UniversalUI::UniversalUI::AddCanvas(ui);
            dialog = &TemplateOf<WinGameDialog>("Win dialog").Instantiate(&ui);
        });
        SignalHub::Bind<WinGameAnimSignal>([&](const WinGameAnimSignal& signal) { trace.push_back(signal.state); });
        // The won flag is printed with the seed, so a request after a win reads "new game 0 true".
        SignalHub::Bind<NewGameRequestSignal>([&](const NewGameRequestSignal& signal) {
            trace.push_back(fmt::format("new game {} {}", signal.seed, signal.isWin));
        });
        RunFrames();
    }

    // A win that took the player from (lastLevel, lastXP) to (level, xp).
    void Show(ExperienceGain gain, StatisticsSuit statistics = {}) {
        auto& user = Record<SpiderUserData>();
        user.lastLevel = gain.lastLevel;
        user.lastXP = gain.lastXP;
        user.level = gain.level;
        user.xp = gain.xp;
        user.rewardXP = gain.rewardXP;
        game.seed = 41234567;
        game.time = 754;
        game.score = 1234;
        dialog->Show(game, statistics);
        RunFrames(2);
    }

    SpiderGameData game;
    Handle<WinGameDialog> dialog;
    FakeDeepLinks links;
};

TEST_F(WinGameDialogTest, TheCellsShowTheGameAndItsStatistics) {
    StatisticsSuit statistics;
    statistics.gamesPlayed = 2;
    statistics.gamesWon = 1;
    statistics.highScore = 1500;
    statistics.bestTime = 3661;
    Show({}, statistics);
    // The 754 seconds that Show puts into the game are 12 minutes 34 and are written without
    // hours, while 3661 seconds are an hour, a minute and a second and bring the hours in. One win
    // in two games makes 50.00%.
    const std::pair<const char*, const char*> expected[] = {
        {"game_number", "#41234567"}, {"score", "1234"},     {"high_score", "1500"}, {"time", "12:34"},
        {"best_time", "01:01:01"},    {"games_played", "2"}, {"games_won", "1"},     {"win_percentage", "50.00%"},
    };
    for (const auto& [id, value] : expected) EXPECT_EQ(dialog->ValueOf(id), value) << id;
    EXPECT_EQ(TextOf("Win percentage/Title"), "Win percentage");

    // A set with no games played must give zero per cent and not a division by zero.
    Show({}, {});
    EXPECT_EQ(dialog->ValueOf("win_percentage"), "0.00%");
    EXPECT_EQ(WinPercentageText(1, 3), "33.33%");
}

TEST_F(WinGameDialogTest, TheHaloTurnsCounterClockwiseOnceEveryFiveSeconds) {
    Show({});
    const float before = Find("Halo").localRotation;
    RunSeconds(1.25);
    // One turn in five seconds is 72 degrees a second, so 1.25 seconds make 90. Adding 360 before
    // the fmod keeps the difference positive when the angle has wrapped in between. The tolerance
    // of 2 degrees is worth about 0.03 seconds of turning.
    EXPECT_NEAR(std::fmod(Find("Halo").localRotation - before + 360.f, 360.f), 90, 2);
}

TEST_F(WinGameDialogTest, TheRewardPlaysItsStepsInOrder) {
    struct Case {
        const char* name;
        ExperienceGain gain;
        std::vector<std::string> steps;
        std::string level, rank;
        float fill;
    };
    // A gain lists the last level and experience, the new level and experience, and the reward. At
    // 100 a level, 90 + 140 = 230 fills levels 1 and 2 and leaves 30 in level 3: two xp_full
    // steps, one change of rank, and a bar filled to 30 / 100 = 0.3.
    const std::vector<Case> cases = {
        {"no experience", {1, 40, 1, 40, 0}, {}, "Level 1", "Novice", 0.4f},
        {"within the level", {1, 20, 1, 70, 50}, {"xp_spawn", "xp_fill"}, "Level 1", "Novice", 0.7f},
        {"two levels and a new rank",
         {1, 90, 3, 30, 140},
         {"xp_spawn", "xp_fill", "xp_full", "xp_full", "rank_transition_start", "rank_transition_burst"},
         "Level 3",
         "Adept",
         0.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one dialog and one trace, so the steps of the case before have to go
        // first.
        trace.clear();
        Show(c.gain);
        // Even a win that pays nothing counts as animating right after it is shown, although it
        // sends no steps.
        EXPECT_TRUE(dialog->IsAnimating());
        RunSeconds(14);
        EXPECT_FALSE(dialog->IsAnimating());
        EXPECT_EQ(trace, c.steps);
        EXPECT_EQ(TextOf("Progress/Level"), c.level);
        EXPECT_EQ(TextOf("Progress/Rank"), c.rank);
        EXPECT_NEAR(Find("Bar/Fill").Find<UI::Image>()->fillAmount, c.fill, 1e-4);
        EXPECT_EQ(TextOf("Amount/Reward"), std::to_string(c.gain.rewardXP));
        EXPECT_FALSE(IsShown("Flights/Picture")) << "every flying icon is gone";
    }
}

TEST_F(WinGameDialogTest, TheIconsScatterAWorldUnitAndAHalfOfTheTableToEitherSide) {
    // The view of the table is 10.8 units high in landscape and 19.2 in portrait. The dialog's first show in a wide
    // window lays the panel out twice, the second time with the figures and the rank side by side.
    const std::pair<glm::ivec2, float> shapes[] = {{{1280, 720}, 100.f}, {{540, 960}, 75.f}};
    for (const auto& [shape, reach] : shapes) {
        SCOPED_TRACE(reach);
        Resize(shape.x, shape.y);
        RunFrames(2);
        trace.clear();
        Show({1, 20, 1, 70, 50});
        // Waits for the signal itself, so the time measured below starts at the spawn and not at
        // the opening of the dialog. The limit of 600 frames lets a missing signal end in failed
        // checks instead of an endless loop.
        for (int frame = 0; frame < 600 && !std::ranges::count(trace, "xp_spawn"); ++frame) RunFrames();
        // Half a second to scatter; the first icon rests a quarter of a second more before it flies.
        RunSeconds(0.6);

        const glm::vec2 spawn = UI::RectTransform::Of(Find("Amount/Picture")).OnScreen().box.Centre();
        int icons = 0;
        float farthest = 0;
        for (const auto& icon : Find("Flights").Children()) {
            const glm::vec2 offset = glm::abs(UI::RectTransform::Of(*icon).OnScreen().box.Centre() - spawn);
            // The two axes are drawn separately, so the icons fill a square and not a circle, and
            // the larger offset is the one to test. One pixel is allowed for rounding.
            EXPECT_LE(std::max(offset.x, offset.y), reach + 1);
            farthest = std::max({farthest, offset.x, offset.y});
            ++icons;
        }
        EXPECT_EQ(icons, 10);
        // The upper bound alone would also pass for icons that never left the picture, so the
        // farthest must get beyond 80 pixels in landscape and 60 in portrait.
        EXPECT_GT(farthest, 0.8f * reach) << "twenty draws between -1.5 and 1.5 units";
        // Plays the reward to its end, so that no icon of this shape is still there to be counted
        // for the next.
        RunSeconds(14);
    }
}

TEST_F(WinGameDialogTest, ARankWhoseBadgeCouldNotBeReadShowsNoneAndTheRewardPlaysOn) {
    BadgeList withoutGold = BadgeList::Load();
    std::erase_if(withoutGold.sprites, [](const Platform::Sprite& badge) { return badge.Name() == "badges/gold"; });
    // Setup runs a second time, now with a list that lacks the badge of the rank this win leads
    // to.
    Record<LevelConfig>().Setup(withoutGold);

    Show({1, 90, 3, 30, 140});
    RunSeconds(14);
    EXPECT_EQ(trace, (Testing::Lines{"xp_spawn", "xp_fill", "xp_full", "xp_full", "rank_transition_start",
                                     "rank_transition_burst"}));
    EXPECT_EQ(TextOf("Progress/Rank"), "Adept");
    // The picture ends up empty rather than keeping the badge of the rank before.
    EXPECT_FALSE(Find("Badge").Find<UI::Image>()->sprite);
    EXPECT_THAT(TakeExceptions(), IsEmpty());
}

TEST_F(WinGameDialogTest, NewGameCompletesTheAnimationWithItsSignalsAndAsksForADeal) {
    Show({1, 90, 3, 30, 140});
    RunSeconds(1);
    // The tap comes one second into the reward. The steps still to come must be sent all the same,
    // so the trace below holds the full list, as if the animation had been watched to its end.
    Tap("win_new_game");
    EXPECT_FALSE(dialog->IsAnimating());
    RunSeconds(0.5);
    // The request and the remaining sounds go by different buses, so only the order within each is fixed.
    EXPECT_THAT(trace, testing::Contains("new game 0 true"));
    std::erase(trace, "new game 0 true");
    EXPECT_THAT(trace, ElementsAre("xp_spawn", "xp_fill", "xp_full", "xp_full", "rank_transition_start",
                                   "rank_transition_burst"));
    EXPECT_FALSE(IsShown("Win dialog"));
}

TEST_F(WinGameDialogTest, SharingSendsTheMessageWithTheShortLinkOrTheLongOne) {
    Platform::LocalJavaBridge bridge(1, {});
    Show({});
    for (const std::optional<std::string>& shortLink :
         {std::optional<std::string>("https://s.ly/x"), std::optional<std::string>()}) {
        links.shortLink = shortLink;
        Tap("win_share");
        // The link is answered from another thread, so two frames pass before the clipboard is
        // read.
        RunFrames(2);
        // The template names the seed twice and both places must be filled. In the second round
        // there is no short link and the long one, with its own seed filled in, takes its place.
        EXPECT_EQ(window.clipboard, "I won game 41234567 in 12:34, and 41234567 is yours to try: " +
                                        shortLink.value_or("solitaire://link/shareGame?seed=41234567"));
    }
    EXPECT_THAT(links.asked,
                ElementsAre("solitaire://link/shareGame?seed=41234567", "solitaire://link/shareGame?seed=41234567"));
    EXPECT_THAT(TakeLog(Log::Level::Info), testing::Contains(testing::StartsWith("[Share] I won game 41234567")));
}

TEST_F(WinGameDialogTest, ItFitsEveryShape) {
    StatisticsSuit statistics;
    statistics.gamesPlayed = 12;
    statistics.gamesWon = 9;
    statistics.highScore = 1500;
    statistics.bestTime = 402;
    for (const glm::ivec2 shape : kShapes) {
        const std::string name = fmt::format("{}x{}", shape.x, shape.y);
        SCOPED_TRACE(name);
        Resize(shape.x, shape.y);
        RunFrames(2);
        Show({1, 90, 3, 30, 140}, statistics);
        RunSeconds(5.4);
        Photograph("win_dialog_mid_" + name);
        // Together with the 5.4 seconds above this makes 14.4, past the 14 seconds in which the
        // reward is known to finish, so the second picture shows the dialog at rest.
        RunSeconds(9);
        for (const char* button : {"win_share", "win_new_game"}) {
            const Platform::Box box = UI::RectTransform::Of(Find(button)).OnScreen().box;
            // The overlap equals the button's own box only if the button lies wholly inside the
            // window, which is widened by one pixel on each side to absorb rounding.
            EXPECT_TRUE(Platform::Box({-1, -1}, Screen::Size() + 1.f).Overlap(box) == box) << button;
            EXPECT_GE(box.Size().y, 44) << button;
        }
        Photograph("win_dialog_" + name);
    }
}

}  // namespace
}  // namespace Solitaire::Spider
