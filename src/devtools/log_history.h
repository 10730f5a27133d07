// The latest messages of the log, from whichever thread, kept for the console to show.
#pragma once

#include <deque>
#include <mutex>
#include <string>

#include "platform/core/log.h"

namespace PocketTerminal {

class LogHistory {
public:
    static constexpr size_t kMaxEntries = 500;
    static constexpr size_t kMaxEntryBytes = 4000;

    struct Entry {
        Log::Level level;
        std::string text;  // without markup
    };

    LogHistory();

    // Oldest first. For the main thread, under which the list does not change until the next call.
    const std::deque<Entry>& Entries();
    void Clear();

private:
    void Hear(Log::Level level, std::string_view message);

    std::deque<Entry> _entries;

    std::mutex _lock;  // for the arrivals
    std::deque<Entry> _arrivals;

    Log::Hook _hook;  // last, so that it falls silent before the rest goes
};

}  // namespace PocketTerminal
