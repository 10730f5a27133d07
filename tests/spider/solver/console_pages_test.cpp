// The solver's pages and command in the developer console, worked as a developer works them: fields edited on the
// page, Run pressed, frames run until the batch says it is done.
#include <atomic>

#include "devtools/log_console.h"
#include "spider/solver/resolver_mass_command.h"
#include "spider/solver/solver_batch_page.h"
#include "spider/solver/solver_commands.h"
#include "support/sandbox.h"
#include "support/wait_for_threads.h"

namespace {

using namespace testing;
using namespace Testing;
using namespace Solitaire::Spider::Solver;
using namespace PocketTerminal;

using Fields = std::vector<std::pair<std::string, VariableInfo::Value>>;

// A step limit that a search will not reach during a test, so that only stopping it from outside
// ends it.
constexpr int kEndless = std::numeric_limits<int>::max();

// Sets up a console with the solver commands and works it by the text of its rows. The end of a
// batch is known from its log message, which sets isCompleted while RunToTheEnd runs frames.
struct SolverPagesThreadsTest : FrameSandbox {
    SolverPagesThreadsTest() {
        // The command types are loaded before the console is built, because Open looks the
        // commands up in it by path.
        GameCore::TypeCollector::Load(SolverCommandTypes());
        console.emplace();
        LogConsole::Show();
    }

    // Opens a page, or unfolds a command's form in the list.
    void Open(const std::string& path) {
        Command& command = console->Commands().At(path);
        // A command without fields of its own is run at once. Otherwise the last part of the path
        // is the row to press, as "Solver Single" for "Spider/Solver Single".
        if (command.info.variableInfos.empty()) return LogConsole::Run(command);
        Press(path.substr(path.rfind('/') + 1));
    }

    // Takes the first row with exactly this text and throws if there is none, so a missing row
    // fails the test by name.
    UI::Node& Row(const std::string& text) {
        for (const auto& row : console->TopView().Rows()) {
            if (row.text == text) return *row.node;
        }
        throw std::invalid_argument("No row reads " + text);
    }

    void Press(const std::string& text) { console->TopView().Press(Row(text)); }

    void Fill(const Fields& fields) {
        // The cast is to a reference, so a row that is not a field throws instead of being passed
        // over.
        for (const auto& [name, value] : fields) dynamic_cast<UI::FieldNode&>(Row(name)).Variable()->Edit(value);
    }

    Lines Page() {
        Lines lines;
        // One space for each level of depth, so " Run" is a row inside a category and "Running" a
        // heading.
        for (const auto& row : console->TopView().Rows()) lines.push_back(std::string(row.depth, ' ') + row.text);
        return lines;
    }

    // The lines of the "Running" category.
    Lines Running() {
        // Page() builds a new list on each call, so one copy is kept for both iterators to point
        // into.
        const Lines page = Page();
        return {std::find(page.begin(), page.end(), "Running") + 1, page.end()};
    }

    void RunToTheEnd() {
        // A timeout is reported here but only leaves this method; the checks of the calling test
        // still run.
        ASSERT_TRUE(RunFramesUntil(*this, [&] { return isCompleted.load(); }));
    }

    Lines Results(const std::string& subFolder) const {
        Lines names;
        for (const Files::Path& file : Files::List(folder / subFolder)) names.push_back(file.filename());
        return names;
    }

    std::string Out() const { return (folder / "out").string(); }

    // Declared before the hook that writes to it, so that it is there first and goes last. Atomic,
    // so that a message logged on another thread could set it too.
    std::atomic<bool> isCompleted = false;
    const Log::Hook completion{[this](Log::Level, std::string_view message) {
        if (message == "Solver Completed!") isCompleted = true;
    }};
    std::optional<LogConsole> console;  // last, so that it goes before the world, as in the game
};

// For seeds whose outcome is left open: one file must carry the seed, whatever its mark and step
// count.
auto HasOneResultOf(int seed) {
    return Contains(HasSubstr(std::to_string(seed))).Times(1);
}

TEST_F(SolverPagesThreadsTest, SolverMassSolvesEveryTenthSeedOfItsRangeAndFreesItsLines) {
    Open("Spider/Solver Mass");
    const Lines page = Page();
    // The eight are the two headings, the five fields and Run; after them comes one line for each
    // possible thread.
    EXPECT_THAT(page, SizeIs(8 + SolverBatchPage::kMaxThreads));
    // The ninth line is the first solver line, still blank because nothing has run yet.
    EXPECT_THAT(Lines(page.begin(), page.begin() + 9), ElementsAre("Config", " maxThreads", " from", " to", " maxStep",
                                                                   " saveFolder", " Run", "Running", " "));
    Fill({{"maxThreads", 2}, {"from", 10'000'010}, {"to", 10'000'055}, {"maxStep", 500}, {"saveFolder", Out()}});
    Press("Run");
    // Run is gone while the batch works, so a second one cannot be started from the page.
    EXPECT_THAT(Page(), Not(Contains(" Run")));
    RunToTheEnd();

    EXPECT_THAT(Results("out/100"),
                AllOf(SizeIs(5), IsSupersetOf({"10000010_101_101.json", "_10000050_0_500.json"}),
                      HasOneResultOf(10'000'020), HasOneResultOf(10'000'030), HasOneResultOf(10'000'040)));
    // Lines that solvers have used go back to the same text as those that were not needed.
    EXPECT_THAT(Running(), AllOf(SizeIs(SolverBatchPage::kMaxThreads), Each(" ---")));
    EXPECT_THAT(TakeLog(Log::Level::Info), ElementsAre("Wait for all workers complete!", "Solver Completed!"));
}

TEST_F(SolverPagesThreadsTest, ReSolverReplacesOnlyMarkersAndEachOnlyOnceItsNewResultIsWritten) {
    // A won result, markers of both kinds, and two names that are no markers. The files are empty
    // because only the names count.
    for (const char* name :
         {"100/10000010_101_101.json", "100/_10000020_0_7.json", "100/_10000050_0_500.json", "200/~20000030_0_9.json",
          "200/_20000030_0_9.json.bak", "200/notes.txt", "999/_30000010_0_5.json"}) {
        Files::Write(folder / "out" / name, "");
    }
    // The marker of seed 30000010 lies in 999, but its new result belongs in 300, after the seed's
    // first digits. This file makes that write fail.
    Files::Write(folder / "out/300", "a file where the seed's sub-folder belongs");

    Open("Spider/Re-Solver Mass");
    Fill({{"maxThreads", 3}, {"maxStep", 500}, {"startWith", ""}, {"saveFolder", Out()}});
    Press("Run");
    RunToTheEnd();

    // The won file is left alone, the marker that comes back under its own name stays, and the other goes.
    EXPECT_THAT(Results("out/100"), AllOf(SizeIs(3), IsSupersetOf({"10000010_101_101.json", "_10000050_0_500.json"}),
                                          HasOneResultOf(10'000'020)));
    // The seed is won on the new run, so its marker gives way to a result without a mark, while
    // the two other files are left alone.
    EXPECT_THAT(Results("out/200"), UnorderedElementsAre(MatchesRegex("20000030_[0-9]+_384\\.json"),
                                                         "_20000030_0_9.json.bak", "notes.txt"));
    // Its seed's new result could not be written.
    EXPECT_THAT(Results("out/999"), ElementsAre("_30000010_0_5.json"));
    EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("out/300")));
}

TEST_F(SolverPagesThreadsTest, ShowsEachSolverOnItsLineAndStopsThemAllWhenThePageGoes) {
    // Three markers for two threads, so that one seed is still waiting when the page goes.
    const Lines markers{"_40000000_0_5.json", "_40000010_0_5.json", "_40000020_0_5.json"};
    for (const std::string& name : markers) Files::Write(folder / "out/400" / name, "");
    Open("Spider/Re-Solver Mass");
    Fill({{"maxThreads", 2}, {"maxStep", kEndless}, {"startWith", "_4"}, {"saveFolder", Out()}});
    Press("Run");

    // Fits a line such as " #40000000: 3/8 - 1200". The step must not be 0, so the search has
    // begun, and 8/8 is left out because it would mean a win.
    const auto isSearching = [](int seed) { return MatchesRegex(fmt::format(" #{}: [0-7]/8 - [1-9][0-9]*", seed)); };
    const auto showsBoth = [&] {
        const Lines running = Running();
        // Value only answers yes or no, so the lines can be asked about every frame without
        // failing the test too early.
        return Value(Lines(running.begin(), running.begin() + 2),
                     ElementsAre(isSearching(40'000'000), isSearching(40'000'010)));
    };
    ASSERT_TRUE(RunFramesUntil(*this, showsBoth));
    const Lines running = Running();
    // With two threads, the lines from the third on must stay unused.
    EXPECT_THAT(Lines(running.begin() + 2, running.end()),
                ContainerEq(Lines(SolverBatchPage::kMaxThreads - 2, " ---")));

    // As when the game closes.
    console.reset();
    RunFrames(12);
    // The old markers must all be there with nothing beside them: a search that was cut short has
    // no result to replace them with.
    EXPECT_THAT(Results("out/400"), ContainerEq(markers));
    EXPECT_FALSE(isCompleted);
}

TEST_F(SolverPagesThreadsTest, RefusesWhatCannotRunAndSaysWhy) {
    Files::Write(folder / "blocked", "a file where the folder belongs");
    const std::string blocked = (folder / "blocked").string();
    // Settings that would run as they are. Each case fills these in first and then puts its single
    // fault on top, so only that can be the reason for the refusal.
    const Fields mass{
        {"maxThreads", 2}, {"from", 10'000'010}, {"to", 10'000'020}, {"maxStep", 9}, {"saveFolder", Out()}};
    const Fields resolver{{"maxThreads", 2}, {"maxStep", 9}, {"startWith", ""}, {"saveFolder", Out()}};
    const Fields single{{"seed", 10'000'010}, {"maxStep", 9}, {"saveFolder", Out()}};
    const struct {
        const char* command;
        const Fields& fields;
        Fields faults;
        const char* reason;
    } cases[] = {
        {"Spider/Solver Mass", mass, {{"maxThreads", 0}}, "\"maxThreads\" must be at least 1"},
        {"Spider/Solver Mass", mass, {{"from", 10'000'020}}, "\"from\" must be below \"to\""},
        {"Spider/Solver Mass", mass, {{"maxStep", 0}}, "\"maxStep\" must be at least 1"},
        {"Spider/Solver Mass", mass, {{"saveFolder", blocked}}, "Can not create"},
        {"Spider/Solver Mass", mass, {{"saveFolder", blocked + "/inside"}}, "Can not create"},
        {"Spider/Re-Solver Mass", resolver, {{"maxThreads", 0}}, "\"maxThreads\" must be at least 1"},
        {"Spider/Re-Solver Mass", resolver, {{"saveFolder", ""}}, "\"saveFolder\" must name"},
        {"Spider/Re-Solver Mass", resolver, {{"saveFolder", blocked}}, "Can not create"},
        {"Spider/Solver Single", single, {{"seed", 0}}, "\"seed\" must have at least three digits, and 0 has not"},
        {"Spider/Solver Single", single, {{"saveFolder", blocked}}, "Can not create"},
    };
    for (const auto& [command, fields, faults, reason] : cases) {
        SCOPED_TRACE(std::string(command) + " " + reason);
        // The old console has to be gone before the next is built, and a new one starts without
        // the values of the last case.
        console.reset();
        console.emplace();
        LogConsole::Show();
        Open(command);
        Fill(fields);
        Fill(faults);
        Press("Run");
        // A batch that had started in spite of the fault would have frames here in which to show
        // itself.
        RunFrames(30);

        // Exactly one error is allowed, so the reason must not be logged twice or come with
        // others.
        EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre(HasSubstr(reason)));
        EXPECT_THAT(Page(), Contains(EndsWith(" Run"))) << "so that it can be tried again";
        EXPECT_TRUE(LogConsole::IsShown());
    }
    EXPECT_FALSE(isCompleted);
    EXPECT_THAT(Results("out/100"), IsEmpty());
}

TEST_F(SolverPagesThreadsTest, SolverSingleDecidesItsSeedBeforeItReturns) {
    Open("Spider/Solver Single");
    Fill({{"seed", 10'000'010}, {"maxStep", 500}, {"saveFolder", Out()}});
    Press("Run");

    // No frames are run after the press, so the file can only be there if the search was done
    // within it.
    EXPECT_THAT(Results("out/100"), ElementsAre("10000010_101_101.json"));
    EXPECT_THAT(TakeLog(Log::Level::Info), ElementsAre("Seed 10000010 won after 101 steps"));
    // Success closes the console, whereas a refused run leaves it open.
    EXPECT_FALSE(LogConsole::IsShown());
}

using SolverBatchPageTest = Sandbox;

TEST_F(SolverBatchPageTest, NamesASolverBeforeAndAfterItsSearchBegins) {
    SpiderSolver solver(10'000'010, folder, 500);
    EXPECT_EQ(SolverBatchPage::LineOf(solver), "#10000010: Setting up ......");
    // Runs the whole search on this thread, so the next line already shows the end: all eight runs
    // completed after 101 steps.
    solver.Run();
    EXPECT_EQ(SolverBatchPage::LineOf(solver), "#10000010: 8/8 - 101");
}

using ResolverSeedsTest = Sandbox;

TEST_F(ResolverSeedsTest, TakesOnlyTheMarkersOfTheSubFoldersThatStartAsAsked) {
    const Files::Path out = folder / "out";
    // Seed 10000020 has a marker of each kind but may be listed only once. Passed over are a won
    // result, a letter in the seed, a second number other than 0, a seed too large for an int, a
    // negative one, names with something added before or after, and a marker outside the
    // sub-folders.
    for (const char* name :
         {"100/10000010_101_101.json", "100/_10000020_0_7.json", "100/~10000020_0_3.json", "100/~10000030_0_9.json",
          "100/_1000004x_0_1.json", "100/_10000050_0_5.json.bak", "100/_10000060_2_5.json", "100/_99999999999_0_1.json",
          "100/_-10000070_0_1.json", "100/._10000080_0_1.json.tmp", "200/_20000010_0_4.json", "_10000090_0_1.json"}) {
        Files::Write(out / name, "");
    }
    const auto info = [&](int seed, const char* name) {
        return SpiderResolverDebugCommand::SeedInfo{seed, out / name};
    };
    // With no prefix the "_" marker stands for seed 10000020, and with "~" the other one does. "1"
    // finds nothing, although the won file starts with it, because that file is no marker.
    const std::pair<std::string, std::vector<SpiderResolverDebugCommand::SeedInfo>> cases[] = {
        {"",
         {info(10'000'020, "100/_10000020_0_7.json"), info(10'000'030, "100/~10000030_0_9.json"),
          info(20'000'010, "200/_20000010_0_4.json")}},
        {"~", {info(10'000'020, "100/~10000020_0_3.json"), info(10'000'030, "100/~10000030_0_9.json")}},
        {"_2", {info(20'000'010, "200/_20000010_0_4.json")}},
        {"1", {}},
    };
    for (const auto& [startWith, seeds] : cases) {
        // Comparing whole lists checks the order as well, which is by rising seed.
        EXPECT_EQ(SpiderResolverDebugCommand::FindSeeds(out, startWith), seeds) << startWith;
    }
}

}  // namespace
