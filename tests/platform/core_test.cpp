/*
 * Exercises logging, the clock, random numbers, files, preferences and callbacks. Most suites are
 * aliases of Sandbox, which gives them a folder and collects warnings. The fsync defined here
 * stands in front of the C library's: while a test has pointed synced at a vector, it notes the
 * path behind each descriptor, and it passes the call on either way. FullDisk makes writes fail
 * while it is in scope.
 */
#include <cstdlib>
#include <ctime>
#include <limits>
#include <mutex>
#include <set>
#include <thread>

#include <dlfcn.h>

#include "platform/core/callback.h"
#include "platform/core/clock.h"
#include "platform/core/preferences.h"
#include "platform/core/random.h"
#include "support/sandbox.h"

namespace {

// What was flushed to the disk, by the name that each file or folder had at the time.
std::mutex syncedLock;
// Null while nothing is recorded. It points into a test's local vector, so it must be set back
// before that vector goes.
std::vector<std::filesystem::path>* synced = nullptr;

}  // namespace

extern "C" int fsync(int descriptor) {
    // RTLD_NEXT finds the next definition after this one; a call by the plain name would come back
    // here without end.
    static const auto realFsync = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    {
        const std::scoped_lock lock(syncedLock);
        // With an error code a failed lookup yields an empty path instead of an exception thrown
        // through a C function.
        std::error_code ignored;
        if (synced)
            synced->push_back(std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor), ignored));
    }
    return realFsync(descriptor);
}

namespace {

using namespace testing;
using namespace Testing;
using Platform::Callback;
using Platform::CallbackList;

using LogTest = Sandbox;
using LogThreadsTest = Sandbox;
using ClockTest = Sandbox;
using FilesTest = Sandbox;
using PreferencesTest = Sandbox;

TEST_F(LogTest, HooksHearTheMarkupAndTheTerminalDoesNot) {
    internal::CaptureStderr();
    // The pairs of color and b tags are dropped for the terminal, while the lone "<" and the nobr
    // tag are kept as text.
    Log::Warning("<color=#2e8299>Start <b>{}</b></color> 1 < 2 <nobr>", "Job");
    EXPECT_EQ(internal::GetCapturedStderr(), "warning: Start Job 1 < 2 <nobr>\n");
    EXPECT_THAT(TakeWarnings(), ElementsAre("<color=#2e8299>Start <b>Job</b></color> 1 < 2 <nobr>"));
}

TEST_F(LogTest, AHookMayLogAndThrowAndIsSilentOnceGone) {
    int heard = 0;
    {
        const Log::Hook hook([&](Log::Level, std::string_view) {
            ++heard;
            // Logging from inside the hook must not call the hook again, or it would recurse
            // without end and heard would pass 2.
            Log::Info("echo");
            throw std::runtime_error("broken hook");
        });
        Log::Info("one");
        Log::Info("two");
    }
    Log::Info("three");
    EXPECT_EQ(heard, 2);
}

TEST_F(LogThreadsTest, NoMessageIsLost) {
    int heard = 0;
    // The counter has no lock of its own, so the total holds only if hooks are called one at a
    // time. The threads join at the end of the block below, before it is read: 4 × 50 = 200.
    const Log::Hook hook([&](Log::Level, std::string_view) { ++heard; });
    {
        std::vector<std::jthread> writers;
        for (int i = 0; i < 4; ++i) {
            writers.emplace_back([] {
                for (int line = 0; line < 50; ++line) Log::Info("{}", line);
            });
        }
    }
    EXPECT_EQ(heard, 200);
}

TEST_F(ClockTest, FrameTimeSkipsAStallThatRealTimeAndTheCalendarCount) {
    Clock::Advance(0.25);
    // Advancing the clock does not move frame time until the next frame begins.
    EXPECT_EQ(Clock::Time(), 0);
    Clock::BeginFrame();
    EXPECT_EQ(Clock::DeltaTime(), 0.25f);

    Clock::Advance(3600);
    Clock::BeginFrame();
    // The hour's stall adds just 0.333 seconds to the 0.25 already counted.
    EXPECT_NEAR(Clock::Time(), 0.583, 1e-6);
    EXPECT_EQ(Clock::RealTimeSinceStartup(), 3600.25);
    EXPECT_EQ(Clock::UnixSeconds(), kToday + 3600);
}

// However far off the frame that is asked for, the loop is told a wait that it can keep, and rests meanwhile.
TEST_F(ClockTest, AFrameAskedForFarAheadIsAReasonToRestNotToHurry) {
    for (const double seconds : {1e6, 1e10, 1e30, std::numeric_limits<double>::max()}) {
        Clock::BeginFrame();
        Clock::WakeBy(Clock::Time() + seconds);
        EXPECT_GE(Clock::SecondsToWake(), std::min(seconds, 1e6)) << seconds;
    }
}

TEST_F(ClockTest, LocalTimeFollowsTheZone) {
    // POSIX zones count westwards, so EAST-2 lies two hours ahead of UTC: 7200 seconds at Unix
    // time 0.
    setenv("TZ", "EAST-2", 1);
    tzset();
    Clock::Freeze(0);
    Clock::Advance(0.5);
    EXPECT_EQ(Clock::LocalSeconds(), 7200);
    // The first number is the tick count at Unix time 0. At ten million ticks a second, 7200.5
    // seconds add 72,005,000,000, so ticks keep the half second that LocalSeconds drops.
    EXPECT_EQ(Clock::LocalTicks(), 621'355'968'000'000'000 + 72'005'000'000);
}

TEST(RandomTest, CoversItsRangeAndRepeatsWithItsSeed) {
    const auto draw = [] {
        Random::Seed(7);
        std::vector<int> numbers(100);
        std::ranges::generate(numbers, [] { return Random::Index(3); });
        return numbers;
    };
    const std::vector<int> numbers = draw();
    EXPECT_EQ(numbers, draw());
    // The set sorts and removes repeats, so this shows that 0, 1 and 2 all turn up and nothing
    // else does.
    EXPECT_THAT(std::set(numbers.begin(), numbers.end()), ElementsAre(0, 1, 2));
    EXPECT_THROW(Random::Index(0), std::out_of_range);
}

TEST_F(FilesTest, AFailedWriteLeavesTheOldFileWholeAndNoDraft) {
    const Files::Path file = folder / "a" / "b" / "record";
    Files::Write(file, "the old content");
    // A short text may wait in a buffer until it is flushed, while a long one can fail during the
    // write itself. Both have to throw.
    for (const size_t size : {100, 100'000}) {
        const FullDisk fullDisk;
        EXPECT_THROW(Files::Write(file, std::string(size, 'x')), std::system_error);
    }
    EXPECT_EQ(Files::Read(file), "the old content");
    EXPECT_THAT(Files::List(file.parent_path()), ElementsAre(file));
}

// So that a power cut can not leave the name on a file that has nothing in it.
TEST_F(FilesTest, AWriteReachesTheDiskBeforeItTakesTheNameAndTheNameAfterIt) {
    // The links under /proc give resolved paths, so a folder reached through a symbolic link would
    // not compare equal without this.
    const Files::Path file = std::filesystem::canonical(folder) / "record";
    Files::Write(file, "the old content");
    std::vector<std::filesystem::path> flushed;
    {
        const std::scoped_lock lock(syncedLock);
        // Set after the first write, so that the flushes of the second alone are recorded.
        synced = &flushed;
    }
    Files::Write(file, "the new content");
    {
        const std::scoped_lock lock(syncedLock);
        synced = nullptr;
    }
    // The draft is flushed under its temporary name, before the rename. The folder comes after it,
    // since the new name is an entry in the folder.
    EXPECT_THAT(flushed, ElementsAre(file.parent_path() / ".record.tmp", file.parent_path()));
    EXPECT_EQ(Files::Read(file), "the new content");
}

TEST_F(FilesTest, MissingThingsAndFoldersAreNotFiles) {
    Files::Write(folder / "inner" / "empty", "");
    // The folder holds nothing but another folder, which is neither listed nor searched.
    EXPECT_THAT(Files::List(folder), IsEmpty());
    EXPECT_THAT(Files::List(folder / "missing"), IsEmpty());
    EXPECT_FALSE(Files::Exists(folder / "inner"));
    EXPECT_THROW(Files::Read(folder / "inner"), std::system_error);
    EXPECT_THROW(Files::Read(folder / "missing"), std::system_error);
    EXPECT_NO_THROW(Files::Delete(folder / "missing"));
}

TEST_F(PreferencesTest, SavedValuesComeBackAndAFailedSaveKeepsThem) {
    Preferences::SetInt("GDPR_Consent", 1);
    Preferences::SetString("RCVersion", "1.2");
    Preferences::Save();
    EXPECT_EQ(Files::Read(folder / "Preferences.json"), R"({"GDPR_Consent":1,"RCVersion":"1.2"})");

    Preferences::SetInt("GDPR_Consent", 2);
    {
        const FullDisk fullDisk;
        Preferences::Save();
    }
    EXPECT_THAT(TakeWarnings(), SizeIs(1));

    // Drops the 2 still held in memory and reads the disk again, where the 1 from the first save
    // must have survived.
    Preferences::Load();
    EXPECT_EQ(Preferences::GetInt("GDPR_Consent"), 1);
    EXPECT_EQ(Preferences::GetString("RCVersion"), "1.2");
}

TEST_F(PreferencesTest, WhatIsDamagedGivesTheFallback) {
    // Empty, cut short, not an object, and nested 99,999 deep: each costs one warning and leaves
    // the fallback in force.
    for (const std::string& text :
         {std::string(), std::string(R"({"n":)"), std::string("[1]"), std::string(99'999, '[')}) {
        Files::Write(folder / "Preferences.json", text);
        Preferences::Load();
        EXPECT_EQ(Preferences::GetInt("n", 5), 5);
        EXPECT_THAT(TakeWarnings(), SizeIs(1));
    }

    // 2147483648 is one above the largest int, and the huge number is the largest unsigned 64-bit
    // value, which a careless cast would turn into -1. Both give the fallback, as does a value of
    // the other type.
    Files::Write(folder / "Preferences.json", R"({"text":"1","big":2147483648,"huge":18446744073709551615,"n":3})");
    Preferences::Load();
    for (const char* key : {"text", "big", "huge"}) EXPECT_EQ(Preferences::GetInt(key, 5), 5) << key;
    EXPECT_EQ(Preferences::GetString("n", "none"), "none");
}

struct Counter : Platform::Trackable {
    void Add(int amount) { total += amount; }
    void Subtract(int amount) { total -= amount; }
    int total = 0;
};

TEST(CallbackTest, EqualMeansTheSameFunctionOnTheSameObject) {
    Counter a, b;
    const Callback<int> add(&a, &Counter::Add);
    EXPECT_TRUE(add == Callback<int>(&a, &Counter::Add));
    EXPECT_FALSE(add == Callback<int>(&b, &Counter::Add));
    EXPECT_FALSE(add == Callback<int>(&a, &Counter::Subtract));

    struct Derived : Counter {};
    const auto derived = std::make_shared<Derived>();
    // The same object counts as equal whether it is given as a shared pointer to Derived or a
    // plain pointer to its base.
    EXPECT_TRUE(Callback<int>(derived, &Counter::Add) ==
                Callback<int>(static_cast<Counter*>(derived.get()), &Counter::Add));

    const auto lambda = [](int) {};
    const Callback<int> first = lambda;
    // Lambdas can not be compared, so a copy of a callback equals its source, but wrapping the
    // same lambda again makes a different callback.
    EXPECT_TRUE(first == Callback<int>(first));
    EXPECT_FALSE(first == Callback<int>(lambda));
    EXPECT_TRUE(Callback<int>(std::function<void(int)>()) == Callback<int>());
}

TEST(CallbackTest, ATrackableIsWatchedAndASharedObjectIsKept) {
    auto watched = std::make_unique<Counter>();
    auto shared = std::make_shared<Counter>();
    // Taken before the owners are reset and moved from, so that both objects can still be asked
    // about afterwards.
    const Platform::Handle<Counter> watchedHandle = watched.get(), sharedHandle = shared.get();
    bool lambdaRan = false;

    CallbackList<int> list;
    list.Add({watched.get(), &Counter::Add});
    list.Add({watched.get(), [&](int) { lambdaRan = true; }});
    // The move hands over the last owning reference, so it is the list that keeps this Counter
    // alive.
    list.Add({std::move(shared), &Counter::Add});
    watched.reset();
    list(3);

    EXPECT_FALSE(lambdaRan);
    EXPECT_THROW(*watchedHandle, std::logic_error);
    EXPECT_EQ(sharedHandle->total, 3);
    // The two entries tied to the destroyed object are gone, and the shared one remains.
    EXPECT_EQ(list.Size(), 1);
}

TEST(CallbackTest, AListMayChangeWhileItIsRaised) {
    Counter removed, kept, added;
    CallbackList<int> list;
    Callback<int> once = [&](int) {
        // The exchange empties the variable while its own call is running, so the lambda must be
        // kept alive elsewhere until it returns.
        list.Remove(std::exchange(once, {}));
        list.Remove({&removed, &Counter::Add});
        for (int i = 0; i < 20; ++i) list.Add({&added, &Counter::Add});
    };
    list.Add(once);
    list.Add({&removed, &Counter::Add});
    list.Add({&kept, &Counter::Add});

    list(1);
    // A callback removed during the raise is skipped although its turn had not come, and the added
    // ones wait. The second raise runs all 20 of them once, and kept reaches 2.
    EXPECT_THAT((std::array{removed.total, kept.total, added.total}), ElementsAre(0, 1, 0));
    list(1);
    EXPECT_THAT((std::array{removed.total, kept.total, added.total}), ElementsAre(0, 2, 20));
}

}  // namespace
