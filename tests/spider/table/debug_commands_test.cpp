#include "spider/table/debug_commands.h"

#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "devtools/log_console.h"
#include "persistence/serialization_binder.h"
#include "spider/rules/spider_user_data.h"
#include "spider/rules/statistics_data.h"
#include "spider/table/spider_game.h"
#include "spider/table/spider_ui_controller.h"
#include "spider/table/win_game_dialog.h"

namespace Solitaire::Spider::DebugCommands {
namespace {

using PocketTerminal::LogConsole;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kMost = std::numeric_limits<int>::max();

// The whole program with its console, whose commands are run as the developer runs them: edited, then started from
// the open console.
class DebugCommandsTest : public SpiderGame {
public:
    DebugCommandsTest() {
        GameCore::TypeCollector::Load(DebugCommandTypes());
        console.emplace();
    }

    // Past the consent and the difficulty, with the first deal landed.
    void StartPlaying() {
        Start();
        Tap("1 Suit");
        Tap("select_difficulty_play");
        RunUntil([&] { return Data().GameState != GameState::NotInitialized; });
        Settle();
        TakeWarnings();
    }

    template <class T>
    T& Command(const std::string& path) {
        return dynamic_cast<T&>(console->Commands().At(path));
    }

    void Edit(const std::string& path, const std::string& field, const PocketTerminal::VariableInfo::Value& value) {
        PocketTerminal::Command& command = console->Commands().At(path);
        for (const auto& variable : command.info.variableInfos) {
            if (variable.name == field) return variable.Edit(value);
        }
        FAIL() << path << " has no field " << field;
    }

    void Run(const std::string& path) {
        LogConsole::Show();
        LogConsole::Run(console->Commands().At(path));
        RunFrames(2);
    }

    SpiderUserData& User() const { return Record<SpiderUserData>(); }
    int GamesWon() const { return Record<StatisticsData>().oneSuit.gamesWon; }
    WinGameDialog& Dialog() const { return *Shared().uiController->winGameDialog; }

    // The win animation and then the dialog's own, played to their ends.
    void SeeTheWinDialog() {
        RunUntil([&] { return !Game().IsWinAnimationPlaying(); });
        RunFrames(2);
        ASSERT_TRUE(IsShown("Win dialog/Panel"));
        RunUntil([&] { return !Dialog().IsAnimating(); }, 60);
    }

    nlohmann::json StoredUser() const {
        const std::string name = GameCore::SerializationBinder().BindToName(typeid(SpiderUserData));
        return nlohmann::json::parse(Files::Read(folder / "DefaultProfile" / name));
    }

    std::optional<LogConsole> console;
};

TEST_F(DebugCommandsTest, AFakedLinkIsQueuedAsASharedDeal) {
    StartPlaying();
    Edit("Spider/Fake Dynamic Link", "seed", 45'000'000);
    EXPECT_EQ(Command<FakeDynamicLinkCommand>("Spider/Fake Dynamic Link").seed, 30'000'000);  // its editor's bound

    Edit("Spider/Fake Dynamic Link", "seed", 20'001'234);
    Run("Spider/Fake Dynamic Link");
    EXPECT_FALSE(LogConsole::IsShown());
    EXPECT_THAT(User().queueMatches, ElementsAre(20'001'234));
    EXPECT_TRUE(IsShown("Toast/Card"));
    TakeLog(Log::Level::Info);

    Game().NewGame(-1);
    EXPECT_EQ(Data().seed, 20'001'234);
    EXPECT_EQ(Data().GameType, GameType::Custom);
}

TEST_F(DebugCommandsTest, PlayWithSeedDealsAValidSeedAndRefusesAnInvalidOne) {
    StartPlaying();
    EXPECT_EQ(Command<PlaySeedDebugCommand>("Spider/Play With Seed").seed, 20'000'000);

    Edit("Spider/Play With Seed", "seed", 40'000'001);
    Run("Spider/Play With Seed");
    EXPECT_FALSE(LogConsole::IsShown());
    EXPECT_EQ(Data().seed, 40'000'001);
    EXPECT_EQ(Data().numberOfSuits, 4);
    EXPECT_EQ(Data().GameType, GameType::Custom);
    Settle();
    EXPECT_THAT(PictureVersusGame(), IsEmpty());

    for (const int seed : {49'999'999, 30'000'000, 0, -20'000'000}) {
        Edit("Spider/Play With Seed", "seed", seed);
        Run("Spider/Play With Seed");
        EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre(fmt::format("Seed {} is invalid!", seed)));
        EXPECT_TRUE(LogConsole::IsShown());
        EXPECT_EQ(Data().seed, 40'000'001);
    }
}

TEST_F(DebugCommandsTest, SetLevelAndXPSavesThemAndKeepsTheConsoleOpen) {
    StartPlaying();
    const int version = Data().Version;
    Edit("Spider/Set level and xp", "level", 7);
    Edit("Spider/Set level and xp", "xp", 120);
    Run("Spider/Set level and xp");

    EXPECT_TRUE(LogConsole::IsShown());
    EXPECT_EQ(User().level, 7);
    EXPECT_EQ(User().xp, 120);
    EXPECT_EQ(StoredUser()["level"], 7);
    EXPECT_EQ(StoredUser()["xp"], 120);
    RunSeconds(1);
    EXPECT_FALSE(IsShown("Win dialog/Panel"));
    EXPECT_EQ(GamesWon(), 0);
    EXPECT_EQ(Data().Version, version);
}

// The default level is 0, and the editors take any number: the command checks for itself.
TEST_F(DebugCommandsTest, SetLevelAndXPRefusesALevelBelowOneOrANegativeExperience) {
    StartPlaying();
    EXPECT_EQ(Command<SetLevelAndXPCommand>("Spider/Set level and xp").level, 0);

    struct Case {
        int level;
        int xp;
        const char* error;
    };
    for (const Case& bad : {Case{0, 10, "Level 0 is invalid!"}, Case{-3, 10, "Level -3 is invalid!"},
                            Case{4, -1, "Experience -1 is invalid!"}}) {
        Edit("Spider/Set level and xp", "level", bad.level);
        Edit("Spider/Set level and xp", "xp", bad.xp);
        Edit("Spider/Set level and xp", "isWin", true);
        Run("Spider/Set level and xp");
        EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre(bad.error));
        EXPECT_TRUE(LogConsole::IsShown());
        EXPECT_EQ(User().level, 1);
        EXPECT_EQ(User().xp, 0);
        EXPECT_EQ(StoredUser()["level"], 1);
        RunSeconds(1);
        EXPECT_FALSE(IsShown("Win dialog/Panel"));
    }
}

// The rules are gone around: the game has not ended, and its save stays for the next start.
TEST_F(DebugCommandsTest, WinOpensTheWinDialogAndIsRefusedWhileItsAnimationPlays) {
    StartPlaying();
    const int seed = Data().seed;
    Run("Spider/Win");
    EXPECT_FALSE(LogConsole::IsShown());
    EXPECT_EQ(GamesWon(), 1);

    // Again while the cards still jump: nothing more is booked, and the one dialog opens.
    Run("Spider/Win");
    EXPECT_THAT(TakeWarnings(), ElementsAre("[Console] The game has been won already: its animation still plays"));
    EXPECT_TRUE(LogConsole::IsShown());
    EXPECT_EQ(GamesWon(), 1);

    SeeTheWinDialog();
    EXPECT_EQ(Dialog().ValueOf("game_number"), fmt::format("#{}", seed));
    EXPECT_EQ(Dialog().ValueOf("games_won"), "1");
    EXPECT_NE(Data().GameState, GameState::Ended);
    EXPECT_TRUE(Files::Exists(folder / SpiderGameController::kSaveFileName));

    // Once the dialog is up, another win is a win again.
    Dialog().TestWinGame();
    SeeTheWinDialog();
    EXPECT_EQ(GamesWon(), 2);
    EXPECT_EQ(Dialog().ValueOf("games_won"), "2");
    EXPECT_THAT(TakeWarnings(), IsEmpty());
}

// The climb must end and the dialog must finish: each case gains more levels than it could show one by one.
TEST_F(DebugCommandsTest, SetLevelAndXPWithAWinClimbsFromThereToASaneDialog) {
    StartPlaying();
    struct Case {
        int level;
        int xp;
        int levelAfter;
    };
    // A one-suit win pays 100. The shipped levels take 39,950 to reach level 50, and 1500 each from there on.
    for (const Case& win :
         {Case{5, 250, 6}, Case{1, kMost, 50 + (kMost - 39'950) / 1500}, Case{kMost - 1, kMost, kMost}}) {
        Edit("Spider/Set level and xp", "level", win.level);
        Edit("Spider/Set level and xp", "xp", win.xp);
        Edit("Spider/Set level and xp", "isWin", true);
        Run("Spider/Set level and xp");
        EXPECT_FALSE(LogConsole::IsShown());
        EXPECT_EQ(User().lastLevel, win.level);
        EXPECT_EQ(User().level, win.levelAfter);
        EXPECT_EQ(StoredUser()["level"], win.levelAfter);

        SeeTheWinDialog();
        EXPECT_EQ(TextOf("Win dialog/Level"), fmt::format("Level {}", win.levelAfter));
        Dialog().OnNewGameClicked();
        Settle();
    }
}

// Before the table, and while it waits for the difficulty, the win commands do nothing; the level is set all the same.
TEST_F(DebugCommandsTest, WinCommandsWithoutAGameDoNothing) {
    AddScenes(world);
    RunUntil([&] { return IsShown("gdpr_accept"); });
    ASSERT_EQ(Controller(), nullptr);
    Run("Spider/Win");
    EXPECT_THAT(TakeWarnings(), testing::Contains("[Console] There is no game on the table to win"));
    EXPECT_TRUE(LogConsole::IsShown());

    Tap("gdpr_accept");
    RunUntil([&] { return Controller() != nullptr; });
    RunFrames(2);
    TakeWarnings();
    Edit("Spider/Set level and xp", "level", 9);
    Edit("Spider/Set level and xp", "isWin", true);
    Run("Spider/Set level and xp");
    Run("Spider/Win");
    EXPECT_THAT(TakeWarnings(), ElementsAre("[Console] There is no game on the table to win",
                                            "[Console] There is no game on the table to win"));
    EXPECT_TRUE(LogConsole::IsShown());
    EXPECT_EQ(User().level, 9);
    EXPECT_EQ(GamesWon(), 0);
    EXPECT_FALSE(Game().IsWinAnimationPlaying());
    EXPECT_TRUE(IsShown("select_difficulty_play"));
}

}  // namespace
}  // namespace Solitaire::Spider::DebugCommands
