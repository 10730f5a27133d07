// A text file that grows by a dated line per entry. When it is full it becomes "<name>.old", in place of the one
// before, so the two never take more than twice the limit. Any thread may write to it.
#pragma once

#include <mutex>
#include <string_view>

#include "platform/core/files.h"

namespace Platform {

class Journal {
public:
    static constexpr size_t kSizeLimit = 256 << 10;
    static constexpr size_t kLongestEntry = 4 << 10;  // the rest is cut off

    explicit Journal(Files::Path file) : _file(std::move(file)) {}

    // An entry that cannot be written is lost. The first loss costs a warning.
    void Write(std::string_view entry);

private:
    bool Append(const std::string& line) const;

    const Files::Path _file;
    std::mutex _lock;
    bool _hasWarned = false;
};

}  // namespace Platform
