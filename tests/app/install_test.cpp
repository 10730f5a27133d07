// The install, as a player's desktop sees it: a prefix of its own, far from the build and the sources.
#include <cstdlib>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "app/program_run.h"
#include "platform/core/json.h"
#include "platform/core/strings.h"

namespace {

using namespace testing;
using namespace Testing;
using Platform::ParseJson;

constexpr const char* kTableIsUp = "Bootstrap total time";

// The keys of a desktop entry's one group.
std::map<std::string, std::string> ReadEntry(const Files::Path& file) {
    std::map<std::string, std::string> keys;
    const std::string text = Files::Read(file);  // the lines point into it
    for (const std::string_view line : Strings::Split(text, '\n')) {
        if (const auto equals = line.find('='); equals != std::string_view::npos) {
            keys.emplace(line.substr(0, equals), line.substr(equals + 1));
        }
    }
    return keys;
}

struct InstallTest : Sandbox {
    InstallTest() {
        setenv("SDL_VIDEODRIVER", "dummy", true);
        setenv("SDL_AUDIODRIVER", "dummy", true);
    }

    const Files::Path prefix = folder / "prefix";
    const Files::Path shared = prefix / INSTALL_DATADIR;
};

TEST_F(InstallTest, EachGameStartsFromItsDesktopEntryOnItsInstalledFilesAlone) {
    const std::string install =
        fmt::format("'{}' --install '{}' --prefix '{}' >/dev/null", CMAKE_COMMAND, BUILD_FOLDER, prefix.string());
    ASSERT_EQ(std::system(install.c_str()), 0);
    // A link back into the sources would leave a player with nothing once the build is gone.
    EXPECT_FALSE(std::filesystem::is_symlink(shared / "solitaire/assets"));
    EXPECT_TRUE(Files::Exists(prefix / INSTALL_BINDIR / "spider-solver"));

    // Each game shares links of a scheme of its own, which its entry claims, so that a deal opens the game it came
    // from.
    std::set<std::string> schemes;
    for (const auto& [game, config] :
         {std::pair{"spider", "appInfos.json"}, std::pair{"freecell", "freecell/appInfos.json"}}) {
        SCOPED_TRACE(game);
        const auto appInfos = ParseJson(Files::Read(shared / "solitaire/assets/config" / config));
        const std::string linkPrefix = appInfos.at("dynamicLinkPrefix");
        const std::string scheme = linkPrefix.substr(0, linkPrefix.find(':'));
        const std::string link = linkPrefix + "shareGame?seed=5";
        EXPECT_THAT(appInfos.at("shareGameDynamicLink").get<std::string>(), StartsWith(linkPrefix));
        schemes.insert(scheme);

        auto entry = ReadEntry(shared / "applications" / (game + std::string(".desktop")));
        EXPECT_TRUE(Files::Exists(shared / "icons/hicolor/scalable/apps" / (entry["Icon"] + ".svg")));
        EXPECT_EQ(entry["MimeType"], "x-scheme-handler/" + scheme + ";");

        // Exec is the program, quoted, and then the link's field.
        const std::string& exec = entry["Exec"];
        ASSERT_THAT(exec, StartsWith("\""));
        const std::string program = exec.substr(1, exec.find('"', 1) - 1);
        EXPECT_EQ(exec.substr(program.size() + 2), " %u");

        const Files::Path elsewhere = folder / game;
        Files::Write(elsewhere / "data/Preferences.json", R"({"GDPR_Consent": 1})");
        ProgramRun run(elsewhere, program, "--data-dir data '" + link + "'");
        ASSERT_TRUE(run.WaitFor(kTableIsUp));
        // The link is taken once the table is up.
        EXPECT_TRUE(run.WaitFor("Receive Dynamic Link: " + link));
        const auto [exitCode, log] = run.Stop();
        EXPECT_EQ(exitCode, 0);
        EXPECT_THAT(log, Each(AnyOf(HasSubstr(kTableIsUp), Not(ContainsRegex("^(warning|error|exception)")))));
    }
    EXPECT_EQ(schemes.size(), 2u);
}

}  // namespace
