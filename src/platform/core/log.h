// The program's log. Every message goes to standard error and to each hook. Any thread may write to it.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace Log {

enum class Level { Info, Warning, Error, Exception };

void Write(Level level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

void Exception(const std::exception_ptr& exception);

// What Exception writes of it.
std::string What(const std::exception_ptr& exception);

// Runs work whose failure must not stop its caller: what it throws is logged.
template <class Work>
void Guard(Work&& work) {
    try {
        work();
    } catch (...) {
        Exception(std::current_exception());
    }
}

// Hears every message, markup included, for as long as it lives. It is called on the thread that logs, one message
// at a time, and does not hear what it logs itself. The log stays locked meanwhile, so a hook must not wait for a lock
// under which others log, such as the main-thread queue's.
class Hook {
public:
    using Listener = std::function<void(Level, std::string_view message)>;

    explicit Hook(Listener listener);
    ~Hook();
    Hook(const Hook&) = delete;
    Hook& operator=(const Hook&) = delete;

private:
    Listener _listener;
};

// The message as a terminal shows it: without its colour and bold tags.
std::string WithoutMarkup(std::string_view message);

}  // namespace Log
