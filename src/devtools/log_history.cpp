/*
 * Collects messages under a lock and passes them on in batches: Hear adds to the arrivals, and
 * Entries moves these into the list that it returns. A message logged while that list is being
 * read therefore does not change it.
 */
#include "devtools/log_history.h"

#include <utility>

namespace PocketTerminal {
namespace {

void Append(std::deque<LogHistory::Entry>& entries, LogHistory::Entry entry) {
    if (entries.size() == LogHistory::kMaxEntries) entries.pop_front();
    entries.push_back(std::move(entry));
}

// Cuts between characters, never inside one.
std::string Shortened(std::string text) {
    // If a three-byte character fills bytes 3998 to 4000, the cut at 4000 falls inside it, so it
    // moves back to 3998 and drops the character whole.
    size_t end = LogHistory::kMaxEntryBytes;
    if (text.size() <= end) return text;
    while (end > 0 && (text[end] & 0xC0) == 0x80) --end;
    return text.substr(0, end) + "...";
}

}  // namespace

LogHistory::LogHistory() : _hook([this](Log::Level level, std::string_view message) { Hear(level, message); }) {}

const std::deque<LogHistory::Entry>& LogHistory::Entries() {
    const std::scoped_lock lock(_lock);
    for (Entry& entry : _arrivals) Append(_entries, std::move(entry));
    _arrivals.clear();
    return _entries;
}

void LogHistory::Clear() {
    const std::scoped_lock lock(_lock);
    _arrivals.clear();
    _entries.clear();
}

void LogHistory::Hear(Log::Level level, std::string_view message) {
    // The text is prepared before the lock is taken, so other threads wait only for the append.
    Entry entry{level, Shortened(Log::WithoutMarkup(message))};
    const std::scoped_lock lock(_lock);
    Append(_arrivals, std::move(entry));
}

}  // namespace PocketTerminal
