/*
 * Runs the Spider and FreeCell programs as processes of their own and judges them by what a shell
 * would get: the exit code and the lines they print. A test first prepares a data folder, and for
 * some cases a spoilt copy of the assets, because constructing a ProgramRun already launches the
 * program. WaitFor then follows the output until a text appears, and Stop or Wait returns the
 * ending with the whole log. The line saying that the table is up separates a start that plays on
 * from one that ends at once.
 */
#include <functional>

#include <nlohmann/json.hpp>

#include "app/program_run.h"
#include "platform/core/json.h"

namespace {

using namespace testing;
using namespace Testing;

// Said once the table's scene is up; the time it took to get there is worth a warning in the log.
constexpr const char* kTableIsUp = "Bootstrap total time";

// The child process inherits this environment, so the drivers have to be set before a ProgramRun
// is made; with them SDL needs neither a screen nor a sound card.
struct LaunchTest : Sandbox {
    LaunchTest() {
        setenv("SDL_VIDEODRIVER", "dummy", true);
        setenv("SDL_AUDIODRIVER", "dummy", true);
        Files::Write(folder / "data/Preferences.json", R"({"GDPR_Consent": 1})");
    }

    // The data folder is given relative to the sandbox, because ProgramRun's shell changes to that
    // folder first.
    ProgramRun Start(const std::string& arguments = "", const std::string& program = SPIDER) const {
        return {folder, program, "--data-dir data " + arguments};
    }
};

TEST_F(LaunchTest, TheSharedStartUpReachesTheTableAndHoldsTheDataFolderUntilItQuits) {
    ProgramRun first = Start("--size 360x780 --console 'brimvale-solitaire://link/shareGame?seed=5'");
    ASSERT_TRUE(first.WaitFor(kTableIsUp));
    // ElementsAre with one matcher also checks that the refusal is the whole output. The first run
    // is still alive here and goes on holding the folder.
    EXPECT_THAT(Start().Wait(), FieldsAre(Ne(0), ElementsAre(HasSubstr("already running"))));

    const auto [exitCode, log] = first.Stop();
    EXPECT_EQ(exitCode, 0);
    EXPECT_THAT(log, Contains(HasSubstr("Receive Dynamic Link: brimvale-solitaire://link/shareGame?seed=5")));
    // An element is one line of output, so ^ means the start of a line. The start-up time is
    // exempt because it may itself be logged as a warning.
    EXPECT_THAT(log, Each(AnyOf(HasSubstr(kTableIsUp), Not(ContainsRegex("^(warning|error|exception)")))));
    EXPECT_TRUE(Files::Exists(folder / "data/SharedData/Common"));

    EXPECT_TRUE(Start().WaitFor(kTableIsUp));
}

TEST_F(LaunchTest, FreeCellAsksForNoConsentDealsAtOnceAndQuitsCleanly) {
    // Takes away the consent the fixture wrote; reaching the table then shows that FreeCell does
    // not wait for it.
    Files::Delete(folder / "data/Preferences.json");
    ProgramRun first = Start("--size 1280x720", FREECELL);
    ASSERT_TRUE(first.WaitFor(kTableIsUp));
    EXPECT_THAT(Start("", FREECELL).Wait(), FieldsAre(Ne(0), ElementsAre(HasSubstr("already running"))));

    const auto [exitCode, log] = first.Stop();
    EXPECT_EQ(exitCode, 0);
    EXPECT_THAT(log, Each(AnyOf(HasSubstr(kTableIsUp), Not(ContainsRegex("^(warning|error|exception)")))));
    EXPECT_TRUE(Files::Exists(folder / "data/FreeCellSave.data"));
    EXPECT_TRUE(Start("--size 360x780", FREECELL).WaitFor(kTableIsUp));
}

TEST_F(LaunchTest, WhatKeepsItFromStartingIsOneClearLineAndAFailure) {
    std::filesystem::copy(ASSETS_FOLDER, folder / "assets", std::filesystem::copy_options::recursive);
    // Matters to the last case alone, which names this copy; the shipped assets stay whole.
    Files::Delete(folder / "assets/art/icons/privacy.svg");

    const std::pair<const char*, const char*> cases[] = {
        {"--fast", "--fast"},
        {"--size 640", "--size"},
        {"--size 640x10", "--size"},
        {"--assets nowhere", "nowhere"},
        {"--assets assets", "privacy.svg"},
    };
    for (const auto& [arguments, complaint] : cases) {
        EXPECT_THAT(Start(arguments).Wait(), FieldsAre(Ne(0), ElementsAre(HasSubstr(complaint)))) << arguments;
    }
    // Built without Start, which would put a --data-dir of its own in front. The path is the
    // fixture's preferences file, so it exists but cannot serve as a folder.
    EXPECT_THAT(ProgramRun(folder, SPIDER, "--data-dir data/Preferences.json").Wait(),
                FieldsAre(Ne(0), ElementsAre(HasSubstr("Preferences.json"))));
    EXPECT_THAT(Start("--help").Wait(), FieldsAre(0, Contains(HasSubstr("--data-dir"))));
}

TEST_F(LaunchTest, ADamagedCopyOfTheAssetsPlaysOnWithoutWhatItCanSpareAndOtherwiseEndsAtOnce) {
    struct Case {
        const char* missing;
        const char* complaint;
        bool playsOn;
    };
    const Case cases[] = {
        {"art/badges/gold.svg", "gold.svg", true},
        {"sounds/card_deal.wav", "Can not found audio card_deal", true},
        {"sounds.json", "sounds.json", false},
        {"badges.json", "badges.json", false},
    };
    for (const char* program : {SPIDER, FREECELL}) {
        for (const auto& [missing, complaint, playsOn] : cases) {
            SCOPED_TRACE(fmt::format("{} without {}", program, missing));
            // The copy from the round before lacks another file, and copying over files that exist
            // would throw, so it goes first. The data folder is renewed as well, or a game saved
            // in one round would be found by the next.
            std::filesystem::remove_all(folder / "assets");
            std::filesystem::copy(ASSETS_FOLDER, folder / "assets", std::filesystem::copy_options::recursive);
            Files::Delete(folder / "assets" / missing);
            std::filesystem::remove_all(folder / "data");
            PrepareTableFolder(folder / "data", program);

            ProgramRun run = Start("--assets assets", program);
            // WaitFor reads on from where the output stands and cannot go back, so the lines
            // already read are searched first. For the missing card_deal.wav, waiting for the
            // complaint also reads the earlier line that the table is up; the second call then
            // finds it in Output().
            const auto says = [&run](const std::string& text) {
                return Value(run.Output(), Contains(HasSubstr(text))) || run.WaitFor(text);
            };
            if (playsOn) {
                // The badge is read at the start, and the sound is first played with the deal, once the table is up.
                EXPECT_TRUE(says(complaint));
                EXPECT_TRUE(says(kTableIsUp));
                const auto [exitCode, log] = run.Stop();
                EXPECT_EQ(exitCode, 0);
                EXPECT_THAT(log, Contains(AllOf(StartsWith("warning: "), HasSubstr(complaint))));
                EXPECT_THAT(log, Each(Not(ContainsRegex("^(error|exception)"))));
            } else {
                EXPECT_THAT(run.Wait(), FieldsAre(Ne(0), ElementsAre(HasSubstr(complaint))));
            }
        }
    }
}

// Damage that each start once left on the felt for good, or ended with a line that named no file. A start plays on or
// ends at once, and says which file is at fault in a warning or in the line it ends with.
TEST_F(LaunchTest, ADamagedFileIsNamedAndTheStartPlaysOnOrEndsAtOnce) {
    using Damage = std::function<std::string(std::string)>;
    // Turns a change to parsed JSON into a change to the file's text. The [=] copies the function
    // itself and not the reference to it, so the Damage stays usable after the temporary passed in
    // is gone.
    const auto edit = [](const std::function<void(Platform::Json&)>& change) -> Damage {
        return [=](const std::string& text) {
            Platform::Json json = Platform::ParseJson(text);
            change(json);
            return Platform::PrintJson(json);
        };
    };
    const Damage firstHalf = [](const std::string& text) { return text.substr(0, text.size() / 2); };
    const Damage noise = [](const std::string&) { return std::string("\x8f\x13<\xe2\x9a\x7fZ\x01q\xc4", 10); };
    // The text searched for is 7 characters long, so the hunt for the closing quote starts just
    // after the opening one. With width="238" at position 5 the closing quote is at 15, and 15 - 5
    // + 1 = 11 characters are replaced. A file without the attribute would make replace throw.
    const Damage statesAHugeSize = [](std::string text) {
        const size_t width = text.find("width=\"");
        return text.replace(width, text.find('"', width + 7) - width + 1, "width=\"12000\"");
    };
    const Damage noRows = edit([](Platform::Json& json) { json["cardLayoutInfos"] = Platform::Json::array(); });
    struct Case {
        const char* program;
        bool firstRun;  // Spider's: no number of suits chosen yet, so its first question is asked at once
        const char* file;
        // Null means that the file is deleted instead of rewritten.
        Damage damage;
        bool playsOn;
    };
    const Case cases[] = {
        {SPIDER, false, "spider_layout.json", noRows, false},
        {FREECELL, false, "freecell_layout.json", noRows, false},
        {SPIDER, false, "themes.json", edit([](auto& json) { json["cardFronts"][0]["bigSuits"][0].erase("sprite"); }),
         false},
        {FREECELL, false, "themes.json", edit([](auto& json) { json["cardFronts"][0]["bigSuits"][0].erase("sprite"); }),
         false},
        {FREECELL, false, "themes.json", [](const std::string&) { return std::string("{}"); }, false},
        {SPIDER, true, "art/icons/help.svg", nullptr, false},
        {SPIDER, true, "art/icons/help.svg", noise, false},
        {FREECELL, false, "slices.json", [](const std::string& text) { return text.substr(0, 23); }, false},
        {SPIDER, false, "slices.json", edit([](auto& json) { json["ui/panel"][0] = "16"; }), false},
        {SPIDER, true, "deals/tutorial.json", firstHalf, false},
        {FREECELL, false, "art/cards/fronts/shared/front.svg", firstHalf, false},
        {SPIDER, false, "art/cards/fronts/shared/front.svg", firstHalf, false},
        {FREECELL, false, "art/cards/fronts/shared/front.svg", statesAHugeSize, false},
        {SPIDER, false, "art/cards/backs/royal.svg", statesAHugeSize, false},
        {SPIDER, false, "art/cards/fronts/classic/big_heart.svg", statesAHugeSize, false},
        // What the game can do without costs a warning.
        {SPIDER, false, "deals/1.json", firstHalf, true},
        {FREECELL, false, "art/badges/gold.svg", firstHalf, true},
    };
    for (const auto& [program, firstRun, file, damage, playsOn] : cases) {
        SCOPED_TRACE(fmt::format("{} with {} damaged{}", program, file, firstRun ? ", at its first start" : ""));
        std::filesystem::remove_all(folder / "assets");
        std::filesystem::copy(ASSETS_FOLDER, folder / "assets", std::filesystem::copy_options::recursive);
        const Files::Path damaged = folder / "assets" / file;
        damage ? Files::Write(damaged, damage(Files::Read(damaged))) : Files::Delete(damaged);
        std::filesystem::remove_all(folder / "data");
        PrepareTableFolder(folder / "data", firstRun ? "" : program);

        ProgramRun run = Start("--assets assets", program);
        const std::string name = Files::Path(file).filename().string();
        if (playsOn) {
            EXPECT_TRUE(run.WaitFor(name));
            EXPECT_TRUE(Value(run.Output(), Contains(HasSubstr(kTableIsUp))) || run.WaitFor(kTableIsUp));
            const auto [exitCode, log] = run.Stop();
            EXPECT_EQ(exitCode, 0);
            EXPECT_THAT(log, Contains(AllOf(ContainsRegex("^(warning|exception): "), HasSubstr(name))));
        } else {
            // Not stopped by the time limit that watches it.
            const auto [exitCode, log] = run.Wait();
            // Stricter than a non-zero code, because timeout reports 124 when it has to stop a
            // program that hangs.
            EXPECT_EQ(exitCode, EXIT_FAILURE);
            EXPECT_THAT(log, Contains(AllOf(ContainsRegex("^(error|exception): "), HasSubstr(name))));
        }
    }
}

}  // namespace
