/*
 * Holds both ends of a benchmark's child process: the parent builds a shell command and parses its
 * output, and the child picks the run that the arguments name. Figures travel over standard
 * output, while standard error goes to a log that is read only on failure. An exception in the
 * child becomes a failing exit code, which the parent turns back into an exception.
 */
#include "program_runs.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include <fmt/core.h>
#include <unistd.h>

#include "scratch_folder.h"
#include "table_runs.h"

namespace Bench {

int RunProgram(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "Wants: " << kProgramFlag << " table|start spider|freecell FOLDER\n";
        return EXIT_FAILURE;
    }
    const std::string run = argv[0];
    try {
        if (run == "table") {
            PlayTable(argv[1], argv[2]);
        } else if (run == "start") {
            StartProgram(argv[1], argv[2]);
        } else {
            throw std::invalid_argument("No run " + run);
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

Figures RunThisProgram(const std::string& arguments) {
    static const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    const std::filesystem::path log = ScratchFolder() / "program.log";
    std::filesystem::create_directories(ScratchFolder());
    // No sound device, no display unless one is asked for, and a limit for a run that never ends.
    const char* display = std::getenv("SOLITAIRE_BENCH_DISPLAY");
    // With exec the shell gives way to timeout, so pclose sees its status; a run cut off after 300
    // seconds exits nonzero and counts as failed.
    const std::string command = fmt::format("{} SDL_AUDIODRIVER=dummy exec timeout 300 '{}' {} {} 2>'{}'",
                                            display ? fmt::format("DISPLAY='{}'", display) : "SDL_VIDEODRIVER=dummy",
                                            self.string(), kProgramFlag, arguments, log.string());

    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("Can not start " + command);
    Figures figures;
    char line[1000];
    while (std::fgets(line, sizeof line, pipe)) {
        std::istringstream words(line);
        std::string name;
        double value = 0;
        // Lines that are not a word and then a number are skipped, and a repeated name keeps its
        // last value.
        if (words >> name >> value) figures[name] = value;
    }
    if (pclose(pipe) != 0) {
        std::ifstream text(log);
        std::stringstream tail;
        tail << text.rdbuf();
        const std::string said = tail.str();
        // Only the last 2000 characters of the log, or all of a shorter one.
        throw std::runtime_error(
            fmt::format("{} failed: {}", arguments, said.substr(said.size() - std::min<size_t>(said.size(), 2000))));
    }
    return figures;
}

glm::ivec2 WindowSize() {
    glm::ivec2 size{1280, 720};
    const char* asked = std::getenv("SOLITAIRE_BENCH_SIZE");
    // Both numbers must be read: "800x600" passes, "800" throws.
    if (asked && std::sscanf(asked, "%dx%d", &size.x, &size.y) != 2) {
        throw std::invalid_argument(fmt::format("SOLITAIRE_BENCH_SIZE is {}, not WIDTHxHEIGHT", asked));
    }
    return size;
}

double PeakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The kernel gives this peak in kB, so 204800 becomes 200.
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

}  // namespace Bench
