/*
 * Writes each message to standard error as a plain line, then passes the original text, markup
 * included, to the registered hooks, all under one lock. Exceptions take the same path at their
 * own level, so a listener that throws is itself logged through Write.
 */
#include "platform/core/log.h"

#include <cstdio>
#include <mutex>
#include <vector>

#include <unistd.h>

namespace Log {
namespace {

struct Output {
    // Recursive, because a listener that logs, or whose exception Guard logs, enters Write again
    // on the same thread.
    std::recursive_mutex lock;
    std::vector<const Hook::Listener*> listeners;
    bool isCallingListeners = false;
};

// Never destroyed: services that live in statics log, and take their hooks away, as the program exits.
Output& TheOutput() {
    static Output& output = *new Output;
    return output;
}

std::string_view Prefix(Level level) {
    switch (level) {
        case Level::Info: break;
        case Level::Warning: return "warning: ";
        case Level::Error: return "error: ";
        case Level::Exception: return "exception: ";
    }
    return "";
}

// The length of the markup tag that the text starts with, or 0.
size_t TagLength(std::string_view text) {
    for (const std::string_view tag : {"<b>", "</b>", "<color=", "</color>"}) {
        // The colour tag is matched by its opening only, so the length runs to the first '>': 11
        // for "<color=red>". Without a '>' the text is kept as it stands.
        if (text.starts_with(tag) && text.find('>') != text.npos) return text.find('>') + 1;
    }
    return 0;
}

}  // namespace

void Write(Level level, std::string_view message) {
    // On a terminal, a progress display may have left text on this line.
    static const char* const kClearLine = isatty(STDERR_FILENO) ? "\033[K" : "";
    const std::string line = fmt::format("{}{}{}\n", kClearLine, Prefix(level), WithoutMarkup(message));

    Output& output = TheOutput();
    const std::scoped_lock lock(output.lock);
    std::fwrite(line.data(), 1, line.size(), stderr);

    // A message logged from within a listener still gets its line on standard error but reaches no
    // listener, which ends the recursion.
    if (output.isCallingListeners) return;
    output.isCallingListeners = true;
    // By index, since a listener may create a Hook on this thread, and the push_back may move the
    // vector's storage.
    for (size_t i = 0; i < output.listeners.size(); ++i) Guard([&] { (*output.listeners[i])(level, message); });
    output.isCallingListeners = false;
}

void Exception(const std::exception_ptr& exception) {
    Write(Level::Exception, What(exception));
}

std::string What(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& known) {
        return known.what();
    } catch (...) {
        return "Unknown exception";
    }
}

Hook::Hook(Listener listener) : _listener(std::move(listener)) {
    const std::scoped_lock lock(TheOutput().lock);
    TheOutput().listeners.push_back(&_listener);
}

Hook::~Hook() {
    const std::scoped_lock lock(TheOutput().lock);
    std::erase(TheOutput().listeners, &_listener);
}

std::string WithoutMarkup(std::string_view message) {
    std::string plain;
    while (!message.empty()) {
        const size_t tag = TagLength(message);
        if (tag == 0) plain += message.front();
        message.remove_prefix(tag == 0 ? 1 : tag);
    }
    return plain;
}

}  // namespace Log
