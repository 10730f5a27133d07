// Runs a piece of a test in a process of its own, forked from this one, so that it starts with fresh statics and a
// crash, a sanitizer's report or a hang ends only it. The piece passes when it returns true without a failed
// expectation; it is stopped once its time is up.
#pragma once

#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Testing {

// What went wrong, or nothing when the piece passed. Call it only while this process runs one thread.
inline std::optional<std::string> RunForked(const std::function<bool()>& piece, std::chrono::seconds limit) {
    constexpr int kFailed = 70, kThrew = 71;
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("Can not fork");
    if (child == 0) {
        int code = kFailed;
        try {
            if (piece() && !testing::Test::HasFailure()) code = 0;
        } catch (const std::exception& exception) {
            std::fprintf(stderr, "Thrown: %s\n", exception.what());
            code = kThrew;
        }
        std::fflush(stdout);
        std::fflush(stderr);
        _exit(code);
    }

    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return fmt::format("still running after {} s", limit.count());
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (WIFSIGNALED(status)) return fmt::format("ended by signal {}", WTERMSIG(status));
    switch (WEXITSTATUS(status)) {
        case 0: return std::nullopt;
        case kFailed: return "failed a check";
        case kThrew: return "threw";
        default: return fmt::format("exited with {} (a sanitizer's report is above)", WEXITSTATUS(status));
    }
}

}  // namespace Testing
