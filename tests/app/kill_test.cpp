// Both programs killed at random moments of play by themselves, and started again on what the kill left behind. A few
// kills a game by default; SOLITAIRE_KILLS=200 runs the long form.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <random>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/program_run.h"
#include "platform/core/json.h"

namespace {

using namespace testing;
using namespace Testing;

constexpr const char* kAutoplay = "Autoplay: ";
constexpr const char* kSaving = "Autoplay: saving ";
constexpr const char* kResumed = "Autoplay: playing a game of ";

int KillsPerGame() {
    const char* kills = std::getenv("SOLITAIRE_KILLS");
    return kills ? std::atoi(kills) : 4;
}

// As the program logs it: a save's text, or none for no file.
std::string Digest(const Files::Path& file) {
    if (!Files::Exists(file)) return "0000000000000000";
    return fmt::format("{:016x}", std::hash<std::string_view>{}(Files::Read(file)));
}

struct Game {
    const char* program;
    const char* saveFile;
};

struct KillTest : Sandbox, WithParamInterface<Game> {
    KillTest() { PrepareTableFolder(data, GetParam().program); }

    // Every record, the preferences and the save read as JSON; returns the losses booked in the records.
    int CheckRecordsAndCountLosses() const {
        int losses = 0;
        const std::function<void(const Platform::Json&)> count = [&](const Platform::Json& json) {
            for (const auto& [key, value] : json.items()) {
                if (key == "gamesLost") losses += value.get<int>();
                if (value.is_structured()) count(value);
            }
        };
        for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) {
            const Files::Path& file = entry.path();
            if (!entry.is_regular_file() || file.filename().string().starts_with('.')) continue;
            // The stand-ins' logs and a record's own files, such as Spider's solved deals, are not JSON.
            const std::string folderName = file.parent_path().filename().string();
            if (folderName == "Services" || folderName.starts_with("Custom_")) continue;
            SCOPED_TRACE(file.string());
            EXPECT_NO_THROW(count(Platform::ParseJson(Files::Read(file))));
        }
        return losses;
    }

    const Files::Path data = folder / "data";
};

// What a program said last, for a failure in which it ended too soon.
std::string LastWords(const ProgramRun& run) {
    const Lines& output = run.Output();
    std::string words = "the program ended; it said last:\n";
    for (size_t i = std::max<size_t>(output.size(), 20) - 20; i < output.size(); ++i) words += output[i];
    return words;
}

TEST_P(KillTest, EachRestartFindsTheLastSavedMoveOrTheOneBeforeAndEveryRecordWhole) {
    const Game game = GetParam();
    const int kills = KillsPerGame();
    std::mt19937 random(20240611);
    int losses = 0, movesLogged = 0, lostToKill = 0;

    for (int kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE(fmt::format("kill {}", kill));
        const std::string before = Digest(data / game.saveFile);
        const size_t steps = Files::Exists(data / game.saveFile)
                                 ? Platform::ParseJson(Files::Read(data / game.saveFile))["EventHistories"].size()
                                 : 0;
        ProgramRun run(folder, game.program, fmt::format("--data-dir data --size 540x960 --autoplay {}", kill));

        // The game that the last kill left, neither an older one nor a fresh deal.
        ASSERT_TRUE(run.WaitFor(kResumed)) << LastWords(run);
        EXPECT_THAT(run.Output().back(), HasSubstr(fmt::format("{}{} undo steps", kResumed, steps)));
        const int moves = static_cast<int>(random() % 12);
        for (int move = 0; move < moves; ++move) ASSERT_TRUE(run.WaitFor(kAutoplay)) << LastWords(run);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 300'000));
        const Lines log = run.Kill();

        EXPECT_THAT(log, Each(Not(ContainsRegex("^(warning: (Ignoring|Can not)|error|exception)"))));

        Lines digests{before};
        for (const std::string& line : log) {
            if (line.starts_with(kSaving)) digests.push_back(line.substr(std::string_view(kSaving).size(), 16));
            if (line.starts_with(kAutoplay) && !line.starts_with(kSaving)) ++movesLogged;
        }
        const std::string after = Digest(data / game.saveFile);
        ASSERT_THAT(after, AnyOf(digests.back(), digests.at(digests.size() > 1 ? digests.size() - 2 : 0)))
            << "the save is neither the last one logged nor the one before";
        if (after != digests.back()) ++lostToKill;

        const int booked = CheckRecordsAndCountLosses();
        EXPECT_GE(booked, losses) << "a kill undid a loss that was booked";
        losses = booked;
    }
    RecordProperty("kills", kills);
    RecordProperty("moves", movesLogged);
    RecordProperty("savesLostToAKill", lostToKill);
    RecordProperty("lossesBooked", losses);
    std::printf("%s: %d kills, %d moves logged, %d kills caught a save in flight, %d losses booked\n", game.program,
                kills, movesLogged, lostToKill, losses);
}

INSTANTIATE_TEST_SUITE_P(, KillTest, Values(Game{SPIDER, "SpiderSave.data"}, Game{FREECELL, "FreeCellSave.data"}),
                         [](const auto& info) { return info.index == 0 ? "Spider" : "FreeCell"; });

}  // namespace
