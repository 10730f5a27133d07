// Where the benchmarks write their files: a folder of this run's own.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace Bench {

// A folder for what the benchmarks write, removed when the program ends. It lies in the folder that
// SOLITAIRE_BENCH_FOLDER names, or else beside the program, so that a save is timed on the disk the game is built on
// rather than on a temporary folder that may live in memory.
inline const std::filesystem::path& ScratchFolder() {
    static const struct Folder {
        ~Folder() { std::filesystem::remove_all(path); }
        static std::filesystem::path Parent() {
            if (const char* told = std::getenv("SOLITAIRE_BENCH_FOLDER"); told && *told) return told;
            return std::filesystem::read_symlink("/proc/self/exe").parent_path();
        }
        std::filesystem::path path = Parent() / ("solitaire-bench-" + std::to_string(getpid()));
    } folder;
    return folder.path;
}

}  // namespace Bench
