// The outside world for a test: a frozen clock, fixed chance, an empty data folder and an ear on the log.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/scene/world.h"
#include "support/fake_front_end.h"

namespace Testing {

using Lines = std::vector<std::string>;

class Sandbox : public testing::Test {
public:
    static constexpr int64_t kToday = 1'700'000'000;

    Sandbox();
    ~Sandbox() override;

    // What has been logged at that level since the last time it was asked for.
    Lines TakeLog(Log::Level level);
    Lines TakeWarnings() { return TakeLog(Log::Level::Warning); }
    Lines TakeExceptions() { return TakeLog(Log::Level::Exception); }

    const Files::Path folder;  // the data folder

private:
    std::mutex _logLock;
    std::vector<std::pair<Log::Level, std::string>> _log;
    Log::Hook _hook;
};

// A sandbox with a world and a runner, stepped at sixty frames a second.
class FrameSandbox : public Sandbox {
public:
    FrameSandbox();

    void RunFrames(int count = 1);

    Lines trace;  // for tests to note the order of things; it outlives the world
    FakeFrontEnd frontEnd;
    Platform::World world;
};

// While it lives no file can grow beyond a few bytes, as on a full disk.
class FullDisk {
public:
    FullDisk();
    ~FullDisk();

private:
    uint64_t _oldLimit;
};

// Matches a function that throws an exception with exactly this text.
inline auto ThrowsText(const std::string& text) {
    return testing::ThrowsMessage<std::exception>(testing::StrEq(text));
}

}  // namespace Testing
