/*
 * Sets up a test's controlled surroundings and, at its end, checks for unclaimed exceptions. A
 * hook gathers log lines under a lock, and tests drain them by level. Frames advance the frozen
 * clock by hand, and a lowered file size limit imitates a full disk.
 */
#include "support/sandbox.h"

#include <csignal>
#include <cstdlib>

#include <sys/resource.h>

#include "framework/runner.h"
#include "platform/core/application.h"
#include "platform/core/clock.h"
#include "platform/core/random.h"

namespace Testing {
namespace {

Files::Path MakeTemporaryFolder() {
    // mkdtemp overwrites the six X characters in place, so it needs a writable buffer.
    std::string name = std::filesystem::temp_directory_path() / "solitaire-test-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("Can not make a temporary folder");
    return name;
}

uint64_t ExchangeFileSizeLimit(uint64_t bytes) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit changes, so the old value can be restored without privileges.
    const uint64_t old = std::exchange(limit.rlim_cur, bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
    return old;
}

}  // namespace

Sandbox::Sandbox()
    : folder(MakeTemporaryFolder()), _hook([this](Log::Level level, std::string_view message) {
          const std::scoped_lock lock(_logLock);
          _log.emplace_back(level, message);
      }) {
    Clock::Freeze(kToday);
    Random::Seed(1);
    Application::SetDebugBuild(false);
    Application::SetAssetsPath(ASSETS_FOLDER);
    Application::SetPersistentDataPath(folder);
}

// A derived class's members, such as the world, are gone by now, so exceptions logged in their
// teardown count too.
Sandbox::~Sandbox() {
    // The game logs exceptions and carries on, so one that no test has claimed would otherwise go unnoticed.
    EXPECT_THAT(TakeExceptions(), testing::IsEmpty());
    std::filesystem::remove_all(folder);
}

Lines Sandbox::TakeLog(Log::Level level) {
    const std::scoped_lock lock(_logLock);
    Lines lines;
    for (const auto& [lineLevel, line] : _log) {
        if (lineLevel == level) lines.push_back(line);
    }
    std::erase_if(_log, [=](const auto& entry) { return entry.first == level; });
    return lines;
}

FrameSandbox::FrameSandbox() {
    GameCore::Runner::InitRunner();
}

void FrameSandbox::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        Clock::Advance(1.0 / 60);
        world.RunFrame();
    }
}

FullDisk::FullDisk() : _oldLimit(ExchangeFileSizeLimit(8)) {
    // By default this signal ends the process; once ignored, a write past the limit fails with an
    // error instead.
    std::signal(SIGXFSZ, SIG_IGN);
}

FullDisk::~FullDisk() {
    ExchangeFileSizeLimit(_oldLimit);
}

}  // namespace Testing
