/*
 * Writes progress lines, leaving out those that come too soon or have no terminal to be redrawn
 * on, and estimates the time left. The clock starts at construction, so the estimate holds when
 * the object is made as the batch begins.
 */
#include "spider/solver/progress_line.h"

#include <cmath>
#include <cstdio>

#include <fmt/core.h>
#include <unistd.h>

#include "platform/core/clock.h"

namespace Solitaire::Spider::Solver {

constexpr double kSecondsBetweenRedraws = 0.2;

ProgressLine::ProgressLine() : _isTerminal(isatty(STDOUT_FILENO)), _startTime(Clock::RealTimeSinceStartup()) {}

void ProgressLine::Show(const SolverBatch::Progress& progress) {
    const double now = Clock::RealTimeSinceStartup();
    // A complete batch gets past this whatever the clock or the output; the rest wait until 0.2
    // seconds after the last line.
    if (!progress.isComplete && (!_isTerminal || progress.total == 0 || now < _nextRedraw)) return;
    _nextRedraw = now + kSecondsBetweenRedraws;
    const std::string text = Text(progress, now - _startTime);

    // The cursor is left at the line's start, so that a log message overwrites the line instead of trailing it.
    fmt::print("{}{}{}", text, _isTerminal ? "\033[K" : "", progress.isComplete ? "\n" : "\r");
    std::fflush(stdout);
}

std::string ProgressLine::Text(const SolverBatch::Progress& progress, double elapsedSeconds) {
    std::string text = fmt::format("{} of {} seeds done, {} won", progress.done, progress.total, progress.won);
    if (progress.failed > 0) text += fmt::format(", {} failed", progress.failed);
    // With nothing done the estimate would divide by zero.
    if (progress.done == 0 || progress.done == progress.total) return text;

    // 120 of 300 done after 60 seconds is 0.5 seconds a seed; 180 are left, so 90 seconds, shown
    // as 0:01:30.
    const long long left = std::llround(elapsedSeconds / progress.done * (progress.total - progress.done));
    return text + fmt::format(", {}:{:02}:{:02} left", left / 3600, left / 60 % 60, left % 60);
}

}  // namespace Solitaire::Spider::Solver
