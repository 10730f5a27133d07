// Damaged files for a whole game program: its saved game, its records and preferences from a game that has been
// played a while, and the configuration texts among its assets. Each case damages one of them, starts the program on
// it in a process of its own, plays fast and then uses what only a win would read. The program must come up with a
// playable table whose picture is the game, log no exception, never crash or hang, and warn about a file that it
// could not parse.
//
// A short run damages the first few files once each, the saved game first. SOLITAIRE_MUTATIONS=N runs N cases
// instead, going round all the files, and SOLITAIRE_MUTATIONS_FROM=K starts at case K, so that several processes
// can share a long run. A case is made again from its number alone.
#pragma once

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/application.h"
#include "platform/core/files.h"
#include "support/forked_run.h"
#include "support/mutation.h"
#include "support/sandbox.h"

namespace Testing {

template <class Program>
class MutatedFiles : public Sandbox {
public:
    struct Game {
        // Brings a freshly started program to a dealt table.
        std::function<void(Program&)> begin;
        // Plays fast from the seed, and returns the round at which the settled picture was not the game, or -1.
        std::function<int(Program&, unsigned seed)> play;
        // Asks for what the program reads only on a win.
        std::function<void(Program&)> useTheRest;
        // Configuration texts that the program never reads, such as the other game's, by their paths in the folder.
        std::set<std::string> unreadConfigs;
    };

    static constexpr int kShortRun = 3;

    explicit MutatedFiles(Game game) : _game(std::move(game)) {}

    // Plays two deals in a program of its own, and keeps the files it left as the ones to damage.
    void MakeFiles() {
        const auto problem = RunForked(
            [&] {
                Run program;
                _game.begin(program);
                _game.play(program, 1);
                program.Game().NewGame(-1);
                program.Settle();
                _game.play(program, 2);
                std::filesystem::copy(program.folder, Played(), std::filesystem::copy_options::recursive);
                return true;
            },
            std::chrono::seconds(300));
        ASSERT_FALSE(problem) << "The game could not be played undamaged: it " << *problem;

        std::filesystem::copy(ASSETS_FOLDER, Assets(), std::filesystem::copy_options::recursive);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Played())) {
            const std::string name = std::filesystem::relative(entry.path(), Played()).string();
            // The solution texts of stored deals are read only when a deal's solution is asked for, and the
            // services' logs are only written.
            if (name.find("/Custom_") != std::string::npos || name.starts_with("Services/")) continue;
            if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) {
                _files.push_back({entry.path(), name});
            }
        }
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Assets() / "config")) {
            const std::string name = std::filesystem::relative(entry.path(), Assets() / "config").string();
            if (entry.is_regular_file() && !_game.unreadConfigs.contains(name)) {
                _files.push_back({entry.path(), "config/" + name});
            }
        }
        // The saved game, the player's records, the preferences, the shared records, the configuration.
        const auto rank = [](const File& file) {
            return std::pair(file.name.ends_with(".data")              ? 0
                             : file.name.starts_with("DefaultProfile") ? 1
                             : file.name == "Preferences.json"         ? 2
                             : file.name.starts_with("config/")        ? 4
                                                                       : 3,
                             file.name);
        };
        std::ranges::sort(_files, {}, rank);
        ASSERT_GT(_files.size(), 8u) << "Too few files were found to damage";
    }

    // Each case that fails says its number, its file and its damage, and the rest still run.
    void RunCases() {
        const char* count = std::getenv("SOLITAIRE_MUTATIONS");
        const char* from = std::getenv("SOLITAIRE_MUTATIONS_FROM");
        const int first = from ? std::atoi(from) : 0;
        const int last = first + (count ? std::atoi(count) : kShortRun);
        int unparsed = 0;
        for (int number = first; number < last; ++number) RunCase(number, unparsed);
        std::printf("%d cases over %zu files, %d of them left unparsable\n", last - first, _files.size(), unparsed);
    }

private:
    // The program, as a test of its own would hold it.
    struct Run final : Program {
        void TestBody() override {}
    };

    struct File {
        Files::Path path;  // in the played folder or the copy of the assets
        std::string name;  // for the report
    };

    // A line that names the file, or for a configuration text the record that it is read into.
    static testing::Matcher<std::string> NamesFile(const File& file) {
        std::string name = file.path.filename().string();
        if (name.ends_with(".json")) name.resize(name.size() - 5);
        return testing::Truly(
            [lower = Lower(name)](const std::string& line) { return Lower(line).find(lower) != std::string::npos; });
    }

    static std::string Lower(std::string text) {
        std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return text;
    }

    Files::Path Played() const { return folder / "played"; }
    Files::Path Assets() const { return folder / "assets"; }

    void RunCase(int number, int& unparsed) {
        const File& file = _files[static_cast<size_t>(number) % _files.size()];
        const std::string original = Files::Read(file.path);
        const Mutation mutation = Mutator(static_cast<unsigned>(number)).Mutate(original);
        bool parses = true;
        try {
            Platform::ParseJson(mutation.text);
        } catch (const Platform::JsonError&) {
            parses = false;
            ++unparsed;
        }
        Files::Write(file.path, mutation.text);

        const auto problem = RunForked(
            [&] {
                Run program;
                std::filesystem::copy(Played(), program.folder, std::filesystem::copy_options::recursive);
                Application::SetAssetsPath(Assets());
                _game.begin(program);
                const int faultyRound = _game.play(program, static_cast<unsigned>(number));
                EXPECT_EQ(faultyRound, -1) << testing::PrintToString(program.PictureVersusGame());
                _game.useTheRest(program);

                // An empty configuration text counts as none, which leaves its record's defaults.
                const bool noText = mutation.text.empty() && file.name.starts_with("config/");
                if (!parses && !noText) {
                    Lines complaints = program.TakeWarnings();
                    for (std::string& line : program.TakeLog(Log::Level::Error)) complaints.push_back(std::move(line));
                    EXPECT_THAT(complaints, testing::Contains(NamesFile(file))) << "Nothing was said of the file";
                }
                return true;
            },
            std::chrono::seconds(120));
        Files::Write(file.path, original);
        EXPECT_FALSE(problem) << "case " << number << ", " << file.name << ": " << mutation.what << " The program "
                              << problem.value_or("");
    }

    Game _game;
    std::vector<File> _files;
};

}  // namespace Testing
