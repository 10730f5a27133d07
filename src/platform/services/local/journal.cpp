/*
 * Turns each entry into one line and appends it under a lock, opening the file anew each time, so
 * nothing stays open between entries.
 */
#include "platform/services/local/journal.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <utility>

#include <fmt/chrono.h>

#include "platform/core/log.h"

namespace Platform {

void Journal::Write(std::string_view entry) {
    std::string text(entry.substr(0, kLongestEntry));
    // A line break inside an entry would look like the start of another.
    std::ranges::replace_if(
        text, [](unsigned char c) { return c < ' '; }, ' ');
    // The game's own clock is for the main thread only.
    const std::string line = fmt::format("{:%FT%TZ} {}\n", fmt::gmtime(std::time(nullptr)), text);

    std::unique_lock lock(_lock);
    if (Append(line) || std::exchange(_hasWarned, true)) return;
    // The log may be feeding this very journal.
    lock.unlock();
    Log::Warning("Can not write {}", _file.string());
}

bool Journal::Append(const std::string& line) const {
    namespace fs = std::filesystem;

    std::error_code error;
    // An error here mostly means that there is no file yet, so the folder is made; success clears
    // the error.
    if (const uintmax_t size = fs::file_size(_file, error); error) {
        fs::create_directories(_file.parent_path(), error);
    } else if (size + line.size() > kSizeLimit) {
        // With 262,000 bytes in the file, a line of 200 would pass 262,144, so it starts a new
        // file.
        fs::rename(_file, _file.string() + ".old", error);
    }
    return !error && std::ofstream(_file, std::ios::app) << line << std::flush;
}

}  // namespace Platform
