// Where the benchmarks write their files: a folder of this run's own.
#pragma once

#include <filesystem>
#include <string>

#include <unistd.h>

namespace Bench {

// A temporary folder for what the benchmarks write. It is removed when the program ends.
inline const std::filesystem::path& ScratchFolder() {
    static const struct Folder {
        ~Folder() { std::filesystem::remove_all(path); }
        std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("solitaire-bench-" + std::to_string(getpid()));
    } folder;
    return folder.path;
}

}  // namespace Bench
