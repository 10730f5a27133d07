// Both programs quit by a signal while a game is in play, and started again on what the quit left behind.
#include <thread>

#include <nlohmann/json.hpp>

#include "app/program_run.h"
#include "platform/core/json.h"

namespace {

using namespace testing;
using namespace Testing;

// Said once the table's scene is up.
constexpr const char* kTableIsUp = "Bootstrap total time";

struct Quit {
    const char* program;
    const char* saveFile;
    int signal;
};

struct QuitTest : Sandbox, WithParamInterface<Quit> {
    QuitTest() { PrepareTableFolder(data, GetParam().program); }

    ProgramRun Start() const { return {folder, GetParam().program, "--data-dir data --size 540x960"}; }
    Platform::Json Saved() const { return Platform::ParseJson(Files::Read(data / GetParam().saveFile)); }

    const Files::Path data = folder / "data";
};

// The clock runs on between moves, and nothing else saves it: a game left in play for a while and then quit comes back
// with the time that had run, and with its moves.
TEST_P(QuitTest, AQuitSavesTheClockOfTheGameInPlay) {
    ProgramRun first = Start();
    ASSERT_TRUE(first.WaitFor(kTableIsUp));
    // The scene loads after the start-up says so, and the deal saves itself.
    for (int wait = 0; wait < 300 && !Files::Exists(data / GetParam().saveFile); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_EQ(first.Stop(GetParam().signal).exitCode, 0);

    // The fresh deal, as its first move would have left it.
    Platform::Json game = Saved();
    ASSERT_EQ(game["time"], 0);
    game["GameState"] = 2;
    Files::Write(data / GetParam().saveFile, game.dump());
    const int version = game["Version"].get<int>();

    ProgramRun second = Start();
    ASSERT_TRUE(second.WaitFor(kTableIsUp));
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    const auto [exitCode, log] = second.Stop(GetParam().signal);
    EXPECT_EQ(exitCode, 0);
    EXPECT_THAT(log, Each(AnyOf(HasSubstr(kTableIsUp), Not(ContainsRegex("^(warning|error|exception)")))));

    // A second counts once it has been played, and no more were played than were waited.
    game = Saved();
    EXPECT_GT(game["time"].get<int>(), 0);
    EXPECT_LE(game["time"].get<int>(), 2);
    EXPECT_EQ(game["GameState"], 2);
    EXPECT_EQ(game["Version"], version);
}

// SIGHUP is what a terminal sends as it closes.
INSTANTIATE_TEST_SUITE_P(, QuitTest,
                         Values(Quit{SPIDER, "SpiderSave.data", SIGTERM}, Quit{SPIDER, "SpiderSave.data", SIGINT},
                                Quit{SPIDER, "SpiderSave.data", SIGHUP}, Quit{FREECELL, "FreeCellSave.data", SIGTERM},
                                Quit{FREECELL, "FreeCellSave.data", SIGINT},
                                Quit{FREECELL, "FreeCellSave.data", SIGHUP}),
                         [](const auto& info) {
                             const int signal = info.param.signal;
                             return fmt::format("{}{}",
                                                info.param.program == std::string(SPIDER) ? "Spider" : "FreeCell",
                                                signal == SIGTERM  ? "ByTerm"
                                                : signal == SIGINT ? "ByInterrupt"
                                                                   : "ByHangUp");
                         });

}  // namespace
