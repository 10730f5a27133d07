/*
 * Turns each report into one line of text and hands it to the journal of its service. Analytics
 * and social events share EventLine, so a change to the format shows in both.
 */
#include "platform/services/local/local_reporting.h"

#include "platform/core/log.h"

namespace Platform {
namespace {

// As in: event tutorial_step_2 isWin="1" time=1.5
std::string EventLine(std::string_view name, const EventParameters& parameters) {
    std::string line = fmt::format("event {}", name);
    for (const auto& [key, value] : parameters) {
        // The quotes keep the text "1" apart from the number 1, which would otherwise print alike.
        const char* quote = std::holds_alternative<std::string>(value) ? "\"" : "";
        // The lambda is generic, so each type that a parameter can hold must be one that fmt can
        // print.
        const std::string text = std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
        line += fmt::format(" {}={}{}{}", key, quote, text, quote);
    }
    return line;
}

}  // namespace

void LocalAnalytics::LogEvent(std::string_view name, const EventParameters& parameters) {
    _journal.Write(EventLine(name, parameters));
}

void LocalAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    _journal.Write(fmt::format("property {}=\"{}\"", name, value));
}

void LocalSocial::LogAppEvent(std::string_view name, const EventParameters& parameters) {
    _journal.Write(EventLine(name, parameters));
}

void LocalCrashLog::Write(std::string_view message) {
    _journal.Write(Log::WithoutMarkup(message));
}

}  // namespace Platform
