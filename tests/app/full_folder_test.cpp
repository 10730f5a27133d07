// Both programs playing on a data folder that takes no more writes, full or read-only: play goes on with a warning,
// the files from before stay as they were, and the next start on a sound folder finds the game from before.
#include <map>

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "app/program_run.h"
#include "platform/core/json.h"

namespace {

using namespace testing;
using namespace Testing;

constexpr const char* kMove = "Autoplay: card ";
constexpr const char* kResumed = "Autoplay: playing a game of ";

struct Folder {
    const char* name;
    // A shell's launch that execs what follows it; see ProgramRun.
    const char* launch;
};

// No file may grow by a single byte: each write fails as on a full disk, rather than killing the writer.
constexpr Folder kFull{"Full", "trap '' XFSZ; ulimit -f 0; exec"};
// Mounted read-only in a namespace of the program's own, which binds even a root user.
constexpr Folder kReadOnly{"ReadOnly",
                           "exec unshare -rm sh -c 'mount --bind data data && mount -o remount,bind,ro data && "
                           "exec \"$0\" \"$@\"'"};

struct Case {
    const char* program;
    const char* saveFile;
    Folder folder;
};

struct FullFolderTest : Sandbox, WithParamInterface<Case> {
    FullFolderTest() { PrepareTableFolder(data, GetParam().program); }

    std::map<Files::Path, std::string> Files() const {
        std::map<Files::Path, std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) {
            if (entry.is_regular_file()) files[entry.path()] = Files::Read(entry.path());
        }
        return files;
    }

    size_t SavedSteps() const {
        return Platform::ParseJson(Files::Read(data / GetParam().saveFile))["EventHistories"].size();
    }

    // Starts the program, checks that it resumes the saved game, lets it make a few moves and closes it.
    Lines Play(int moves, const std::string& launch = "exec") {
        const size_t steps = Files::Exists(data / GetParam().saveFile) ? SavedSteps() : 0;
        ProgramRun run(folder, GetParam().program, "--data-dir data --size 540x960 --autoplay 5", launch);
        EXPECT_TRUE(run.WaitFor(kResumed)) << fmt::format("{}", fmt::join(run.Output(), ""));
        EXPECT_THAT(run.Output().back(), HasSubstr(fmt::format("{}{} undo steps", kResumed, steps)));
        for (int move = 0; move < moves; ++move) {
            if (!run.WaitFor(kMove)) {
                ADD_FAILURE() << "play stopped after " << move << " moves:\n"
                              << fmt::format("{}", fmt::join(run.Output(), ""));
                break;
            }
        }
        const ProgramRun::Ending ending = run.Stop();
        EXPECT_EQ(ending.exitCode, 0) << fmt::format("{}", fmt::join(ending.output, ""));
        return ending.output;
    }

    const Files::Path data = folder / "data";
};

TEST_P(FullFolderTest, PlayGoesOnWithAWarningAndTheOldFilesStayWhole) {
    if (GetParam().folder.name == kReadOnly.name && std::system("unshare -rm true 2>/dev/null") != 0) {
        GTEST_SKIP() << "this machine makes no mount namespace for an ordinary user";
    }
    Play(6);
    ASSERT_TRUE(Files::Exists(data / GetParam().saveFile));
    const auto before = Files();

    const Lines log = Play(12, GetParam().folder.launch);
    EXPECT_THAT(log, Contains(AllOf(StartsWith("warning: "), HasSubstr("play goes on unsaved"))));
    EXPECT_THAT(log, Each(Not(ContainsRegex("^(error|exception)"))));

    const auto after = Files();
    for (const auto& [file, text] : before) {
        SCOPED_TRACE(file.string());
        ASSERT_TRUE(after.contains(file)) << "a file is gone";
        EXPECT_EQ(after.at(file), text) << "a file was changed";
    }

    // The next start finds the game from before: only the moves made on the full folder are lost.
    Play(2);
}

INSTANTIATE_TEST_SUITE_P(, FullFolderTest,
                         Values(Case{SPIDER, "SpiderSave.data", kFull}, Case{SPIDER, "SpiderSave.data", kReadOnly},
                                Case{FREECELL, "FreeCellSave.data", kFull},
                                Case{FREECELL, "FreeCellSave.data", kReadOnly}),
                         [](const auto& info) {
                             return fmt::format("{}{}", info.index < 2 ? "Spider" : "FreeCell", info.param.folder.name);
                         });

}  // namespace
