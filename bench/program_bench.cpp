// The whole programs as a player meets them, each in a process of its own: the slowest frame of each moment of a
// first session, the start over a saved game to its restored table, a still table's share of a core, and the most
// memory held at once.

#include <chrono>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "program_runs.h"
#include "scratch_folder.h"

namespace {

using Bench::Figures;

double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// A game's first session in a harness, played once for all the benchmarks that want it.
struct Session {
    Figures figures;
    std::filesystem::path savedGame;
};

const Session& SessionOf(const std::string& game) {
    static std::map<std::string, Session> sessions;
    auto [found, isNew] = sessions.try_emplace(game);
    if (isNew) {
        found->second.savedGame = Bench::ScratchFolder() / (game + "-saved");
        found->second.figures =
            Bench::RunThisProgram(fmt::format("table {} '{}'", game, found->second.savedGame.string()));
    }
    return found->second;
}

// In milliseconds, one counter for each moment.
void SlowestFrames(benchmark::State& state, const std::string& game) {
    try {
        for (auto _ : state) SessionOf(game);
    } catch (const std::exception& error) {
        return state.SkipWithError(error.what());
    }
    const Figures& figures = SessionOf(game).figures;
    for (const auto& [name, value] : figures) {
        if (name.starts_with("frame_ms.")) state.counters[name.substr(9)] = value;
    }
    state.counters["peak_MB"] = figures.at("peak_mb");
    if (figures.at("exceptions") != 0) state.SkipWithError("The game logged exceptions");
}
BENCHMARK_CAPTURE(SlowestFrames, spider, std::string("spider"))->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(SlowestFrames, freecell, std::string("freecell"))->Iterations(1)->Unit(benchmark::kSecond);

// From the moment the program is started to the painted frame of the landed table, over a copy of the saved game
// each time; then the still table, and the longest time between frames in its loop while the themes sheet first opens.
void StartToRestoredTable(benchmark::State& state, const std::string& game) {
    double slowest = 0, mostOfACore = 0, peak = 0, themesGap = 0;
    try {
        const Session& session = SessionOf(game);
        const std::filesystem::path folder = Bench::ScratchFolder() / (game + "-started");
        for (auto _ : state) {
            std::filesystem::remove_all(folder);
            std::filesystem::copy(session.savedGame, folder, std::filesystem::copy_options::recursive);

            const double started = Now();
            const Figures figures = Bench::RunThisProgram(fmt::format("start {} '{}'", game, folder.string()));
            const double seconds = figures.at("restored_at") - started;
            state.SetIterationTime(seconds);
            if (figures.at("restored.seed") != session.figures.at("saved.seed") ||
                figures.at("restored.version") != session.figures.at("saved.version")) {
                return state.SkipWithError("The table was not the saved game");
            }
            slowest = std::max(slowest, seconds);
            mostOfACore = std::max(mostOfACore, figures.at("still.core_percent"));
            peak = std::max(peak, figures.at("peak_mb"));
            themesGap = std::max(themesGap, figures.at("themes_sheet.longest_gap_ms"));
            state.counters["frames/s"] = figures.at("still.frames_per_second");
        }
    } catch (const std::exception& error) {
        return state.SkipWithError(error.what());
    }
    state.counters["slowest_ms"] = 1000 * slowest;
    state.counters["still_%core"] = mostOfACore;
    state.counters["peak_MB"] = peak;
    state.counters["themes_gap_ms"] = themesGap;
}
BENCHMARK_CAPTURE(StartToRestoredTable, spider, std::string("spider"))
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartToRestoredTable, freecell, std::string("freecell"))
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
