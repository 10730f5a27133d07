#include "platform/core/instance_lock.h"
#include "platform/core/strings.h"
#include "platform/services/local/local_services.h"
#include "support/loopback_server.h"
#include "support/wait_for_threads.h"

namespace {

using namespace testing;
using namespace Testing;
using namespace Platform;
using namespace std::chrono_literals;

// A journal's lines without their dates.
Lines Entries(const std::string& name) {
    const std::string text = Files::Read(LocalServices::Folder() / name);
    Lines entries;
    for (const std::string_view line : Strings::Split(text, '\n')) {
        // Cuts each line just after its first "Z ", which is where the date ends.
        if (!line.empty()) entries.emplace_back(line.substr(line.find("Z ") + 2));
    }
    return entries;
}

struct ServicesThreadsTest : FrameSandbox {
    LocalServices services{{}};
};

TEST_F(ServicesThreadsTest, EachReportIsOneLineOfItsJournal) {
    Analytics::Current().LogEvent("won", {{"isWin", "1"}, {"level", int64_t{3}}, {"time", 1.5}});
    Analytics::Current().SetUserProperty("theme", "felt");
    Social::Current().LogAppEvent("undo", {});
    // The markup is dropped and the line break becomes a space, so that a report can not spread
    // over two lines.
    CrashLog::Current().Write("<b>two</b>\nlines");
    // An entry as long as a whole journal may be is cut to kLongestEntry.
    CrashLog::Current().Write(std::string(Journal::kSizeLimit, 'x'));

    EXPECT_THAT(Entries("analytics.log"),
                ElementsAre("event won isWin=\"1\" level=3 time=1.5", "property theme=\"felt\""));
    EXPECT_THAT(Entries("social.log"), ElementsAre("event undo"));
    EXPECT_THAT(Entries("crash.log"), ElementsAre("two lines", SizeIs(Journal::kLongestEntry)));
}

TEST_F(ServicesThreadsTest, AJournalStaysWholeAndWithinItsLimitUnderManyWriters) {
    const std::string entry(1000, 'x');
    {
        // The inner scope joins the writers before the files are read. Four threads with 200
        // entries of 1000 characters write over 800,000 characters, enough to make the journal
        // move on to a second file.
        std::vector<std::jthread> writers;
        for (int i = 0; i < 4; ++i) {
            writers.emplace_back([&] {
                for (int j = 0; j < 200; ++j) CrashLog::Current().Write(entry);
            });
        }
    }
    EXPECT_THAT(Files::List(LocalServices::Folder()), SizeIs(2));
    for (const char* name : {"crash.log", "crash.log.old"}) {
        EXPECT_LE(file_size(LocalServices::Folder() / name), Journal::kSizeLimit);
        // Any entry torn or mixed with another thread's would differ from the one that all the
        // writers use.
        EXPECT_THAT(Entries(name), AllOf(Not(IsEmpty()), Each(entry)));
    }
}

TEST_F(ServicesThreadsTest, ACrashLogThatCannotBeWrittenWarnsOnceThoughTheLogFeedsIt) {
    Files::Write(LocalServices::Folder(), "a file in the folder's place");
    // The hook sends log messages back into the crash log, so a failed write that logs a warning
    // could set off another failed write. A single warning must come of it all.
    const Log::Hook hook([](Log::Level, std::string_view message) { CrashLog::Current().Write(message); });
    CrashLog::Current().Write("one");
    Log::Info("two");
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("crash.log")));
}

TEST_F(ServicesThreadsTest, AShortLinkFailsOffTheMainThread) {
    const auto mainThread = std::this_thread::get_id();
    std::atomic<bool> hasEnded = false;
    DeepLinks::Current().GetShortLink("game://long", [&](std::optional<std::string> shortLink) {
        EXPECT_EQ(shortLink, std::nullopt);
        EXPECT_NE(std::this_thread::get_id(), mainThread);
        // Set last, so that the checks above have run before the main thread sees the flag and
        // leaves the test. It is atomic because the callback runs on another thread.
        hasEnded = true;
    });
    EXPECT_TRUE(RunFramesUntil(*this, [&] { return hasEnded.load(); }));
}

struct RemoteValuesThreadsTest : FrameSandbox {
    void Restart(const std::string& url, std::chrono::milliseconds timeLimit = 20s) {
        // Replacing the object drops what it had in memory, so whatever the next one knows comes
        // from the file. Replies are limited to 100 bytes.
        values.emplace(WebRequest{.url = url, .timeLimit = timeLimit, .sizeLimit = 100}, folder / "values");
    }

    FetchStatus FetchAndActivate(RemoteValues::Hours cacheExpiry) {
        bool isDone = false;
        values->Fetch(cacheExpiry, [&] { isDone = true; });
        // The status is Pending even when the cache is still fresh and no request will be made:
        // the outcome comes with a later frame.
        EXPECT_EQ(values->LastFetchStatus(), FetchStatus::Pending);
        EXPECT_TRUE(RunFramesUntil(*this, [&] { return isDone; }));
        values->ActivateFetched();
        return values->LastFetchStatus();
    }

    LoopbackServer server;
    std::optional<LocalRemoteValues> values;
};

TEST_F(RemoteValuesThreadsTest, ValuesAndTheirAgeOutliveTheRunAndAreFetchedAgainOnlyOnceStale) {
    server.Reply(200, R"({"a": "1", "b": "2"})");
    Restart(server.Url());
    EXPECT_EQ(FetchAndActivate(2h), FetchStatus::Success);
    const int64_t fetchTime = Clock::UnixSeconds();

    server.Reply(200, R"({"a": "3"})");
    // After 7100 seconds the values are younger than the two hours, 7200 seconds, that they may be
    // kept, so the new reply is not asked for. The 100 seconds added below reach the limit
    // exactly, and that counts as stale.
    Clock::Advance(7100);
    Restart(server.Url());
    EXPECT_EQ(FetchAndActivate(2h), FetchStatus::Success);
    EXPECT_EQ(values->FetchTime(), fetchTime);
    EXPECT_THAT(values->Keys(), ElementsAre("a", "b"));

    Clock::Advance(100);
    FetchAndActivate(2h);
    EXPECT_EQ(values->GetValue("a"), "3");
    // A fetch replaces the whole set: a key missing from the new reply is gone, and reads as an
    // empty string.
    EXPECT_EQ(values->GetValue("b"), "");

    FetchAndActivate(0h);
    Clock::Freeze(kToday);  // the clock is set back
    FetchAndActivate(2h);
    // One request each for the first fetch, the stale one, the one with no expiry and the one
    // after the clock went back, when the fetch time lies in the future.
    EXPECT_THAT(server.Requests(), SizeIs(4));
}

TEST_F(RemoteValuesThreadsTest, AFetchThatGoesWrongFailsQuietlyAndKeepsWhatThereWas) {
    server.Reply(200, R"({"a": "1"})");
    Restart(server.Url());
    FetchAndActivate(0h);
    const int64_t fetchTime = values->FetchTime();
    // Without this step a failure that wrongly renewed the fetch time would go unnoticed.
    Clock::Advance(60);

    const auto expectFailure = [&](const std::string& what) {
        SCOPED_TRACE(what);
        EXPECT_EQ(FetchAndActivate(0h), FetchStatus::Failure);
        EXPECT_EQ(values->GetValue("a"), "1");
        EXPECT_EQ(values->FetchTime(), fetchTime);
    };
    // Valid JSON, but 10 characters and 100 spaces exceed the limit of 100.
    const std::string oversized = R"({"a": "2"})" + std::string(100, ' ');
    for (const std::string& body : Lines{"", "<html>\xff", "null", R"([["a", "2"]])", R"({"a": 2})", oversized}) {
        server.Reply(200, body);
        expectFailure(body);
    }
    server.Reply(404, R"({"a": "2"})");
    expectFailure("an error status");
    server.Reply(200, R"({"a": "2"})", LoopbackServer::Ending::Stalled);
    Restart(server.Url(), 100ms);
    expectFailure("a stalled reply");
    // The temporary server is gone by the end of this statement, so nothing listens at its address
    // when the fetch begins.
    Restart(LoopbackServer().Url());
    expectFailure("a refused connection");
    Restart("");
    expectFailure("no address");
    EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(RemoteValuesThreadsTest, ADamagedFileCountsAsNeverFetched) {
    // In turn: JSON cut short, values that are not an object, and a time too large for a 64-bit
    // integer.
    for (const char* text : {"{", R"({"fetchTime": 5, "values": 7})", R"({"fetchTime": 1e99, "values": {"a": ""}})"}) {
        Files::Write(folder / "values", text);
        Restart("");
        EXPECT_THAT(TakeWarnings(), SizeIs(1));
        EXPECT_THAT(values->Keys(), IsEmpty());
        EXPECT_EQ(values->FetchTime(), 0);
    }
}

using InstanceLockTest = Sandbox;

TEST_F(InstanceLockTest, AFolderHasOneRunAtATime) {
    const Files::Path spider = folder / "new" / "spider";
    {
        const InstanceLock first(spider);
        const InstanceLock otherGame(folder / "freecell");
        // The same folder spelled differently must meet the same lock.
        EXPECT_THAT([&] { InstanceLock second(spider / "."); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    }
    EXPECT_NO_THROW(InstanceLock{spider});
    EXPECT_THAT(TakeWarnings(), IsEmpty());

    Files::Write(folder / "file", "");
    // A file stands where the folder should be, so no lock can be had: that is worth a warning,
    // but does not keep the game from running.
    const InstanceLock unusable(folder / "file");
    EXPECT_THAT(TakeWarnings(), SizeIs(1));
}

}  // namespace
