/*
 * Runs the boot jobs that talk to the server, or fill the store of solved deals, against a
 * loopback server and records on disk. A test sets the server's reply, fires a game signal, and
 * lets Settle run frames until the answer has been taken in. It then compares the requests, the
 * log and the store, often after Reopen so that only what was saved counts. Collect drains the
 * info log into the rig, and its running count of answers is what Settle waits on.
 */
#include <numeric>

#include "cardgame/signals.h"
#include "platform/core/application.h"
#include "shell/boot_rig.h"
#include "shell/config/config_records.h"
#include "spider/rules/game_history.h"
#include "spider/rules/solved_matches_data.h"
#include "spider/rules/spider_types.h"
#include "spider/rules/spider_user_data.h"
#include "spider/rules/statistics_data.h"
#include "spider/rules/tutorial_config.h"
#include "spider/table/spider_boot_jobs.h"
#include "support/loopback_server.h"
#include "support/wait_for_threads.h"

namespace {

using namespace testing;
using namespace Testing;
using namespace Solitaire;
using namespace Solitaire::Spider;

std::string Deals(const std::vector<int>& seeds) {
    std::string text = "[";
    for (const int seed : seeds) {
        // Longer than 1 means that a deal already follows the opening bracket, so a comma is due.
        if (text.size() > 1) text += ',';
        text += fmt::format(R"({{"_id":{},"move":1,"stepToSolve":1,"solveSteps":"d:14"}})", seed);
    }
    return text + "]";
}

// Consecutive seeds: Deals(10'000'000, 3) names 10000000, 10000001 and 10000002.
std::string Deals(int firstSeed, int count) {
    std::vector<int> seeds(count);
    std::iota(seeds.begin(), seeds.end(), firstSeed);
    return Deals(seeds);
}

struct ServerJobsRig : BootRig {
    ServerJobsRig() {
        // The types have to be known before Reopen loads the first records and configs.
        GameCore::TypeCollector::Load(SpiderTypes());
        Reopen();
    }

    // As after a restart, with the server at its address.
    void Reopen() {
        Restart();
        LoadConfigs();
        // A restart loads the configs afresh, so the address must be put back each time. Restart
        // and LoadConfigs without this line leave the domain as configured.
        Get<APIConfig>().domain = server.Url("");
    }

    static SolvedMatchesData& Store() { return Get<SolvedMatchesData>(); }

    // Seeds from 10, 20 and 40 million belong to one, two and four suits, so the first seed also
    // decides which count grows. The deals go straight into the store without passing through a
    // job.
    static void Fill(int firstSeed, int count) {
        std::vector<SolvedMatchData> deals;
        GameCore::FromJson(Deals(firstSeed, count), deals);
        Store().Add(deals);
    }

    // Until this many more answers have been taken in, which the log tells, and any request that has reached the
    // server meanwhile has had its own. The deals of an answer are read on a thread of their own before they are
    // stored.
    void Settle(size_t answers) {
        // The target is fixed before any frame runs. With answers at 0 the first wait still
        // matters: it gives a request that should not have been sent the time to reach the server
        // and be counted.
        const size_t expected = answered + answers;
        WaitAFewFrames();
        EXPECT_TRUE(RunFramesUntil(*this, [&] {
            Collect();
            // The log line comes before the deals are stored, so a deal job must also have
            // finished its request. Tests of the record upload have no deal job, hence the null
            // check.
            return answered >= expected && answered >= server.Requests().size() &&
                   !(dealJob && dealJob->IsRequesting());
        }));
        WaitAFewFrames();
    }

    void StartDealJob() {
        // Kept so that Settle can ask whether a request is still running.
        dealJob = std::dynamic_pointer_cast<InitSpiderWinnableDealJob>(RunJob<InitSpiderWinnableDealJob>());
    }

    void WaitAFewFrames() {
        for (int i = 0; i < 20; ++i) {
            RunFrames();
            // Frames alone may pass faster than the network threads can work, so each of the 20
            // gives them a millisecond of real time.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // The job's lines about the server since the last time.
    Lines TakeServerLog() {
        Collect();
        return std::exchange(serverLog, {});
    }

    void Collect() {
        // TakeInfo empties the log, so lines without the server prefix are lost here. A test that
        // wants one of them must call TakeInfo before it settles or collects.
        for (const std::string& line : TakeInfo()) {
            if (line.starts_with("[Server]")) serverLog.push_back(line);
            // Only these two beginnings stand for an answer. A line such as "[Server] Record is
            // not enable" is kept but not counted.
            if (line.starts_with("[Server] Winnable") || line.starts_with("[Server] Record Match")) ++answered;
        }
    }

    std::vector<std::string> Paths() const {
        std::vector<std::string> paths;
        for (const auto& request : server.Requests()) {
            std::string path = request.method + " " + request.path;
            for (const auto& [name, value] : request.params) path += " " + name + "=" + value;
            paths.push_back(path);
        }
        return paths;
    }

    LoopbackServer server;
    std::shared_ptr<InitSpiderWinnableDealJob> dealJob;
    Lines serverLog;
    // Counts over the whole test and is not reset when the log is taken, because Settle adds to it
    // and compares it with all requests so far.
    size_t answered = 0;
};

using WinnableDealThreadsTest = ServerJobsRig;

TEST_F(WinnableDealThreadsTest, AStoreWithTenDealsOrFewerOfASuitCountAsksForFifteenMore) {
    for (const int stored : {11, 10}) {
        // Removed before Reopen, so that the second round does not load the deals of the first.
        std::filesystem::remove_all(folder / "SharedData");
        Reopen();
        Fill(10'000'000 + stored * 100, 11);
        // Only the two-suit count varies; the others hold 11, which is one too many to cause a
        // request.
        Fill(20'000'000 + stored * 100, stored);
        Fill(40'000'000 + stored * 100, 11);
        server.Reply(200, Deals(20'500'000 + stored * 100, 15));

        const size_t before = server.Requests().size();
        StartDealJob();
        Settle(stored <= 10 ? 1 : 0);

        EXPECT_EQ(server.Requests().size() - before, stored <= 10 ? 1u : 0u) << stored;
        // With 10 stored, one request brings the count to 25; with 11 it stays at 11.
        EXPECT_EQ(Store().GetMatchCount(2), stored <= 10 ? stored + 15 : stored);
    }
    EXPECT_THAT(Paths(), ElementsAre("GET /spider/winnableDeals num=15 suit=2"));
    EXPECT_THAT(TakeServerLog(), ElementsAre("[Server] Winnable Deals Receive - response code 200"));
    // What came was saved, solutions and all.
    Reopen();
    EXPECT_EQ(Store().GetMatchCount(2), 25);
    // The last of the fifteen seeds that start at 20501000 in the second round.
    EXPECT_THAT(Store().GetSolvedMatchData(20'501'014), Optional(Field(&SolvedMatchData::solveSteps, "d:14")));
}

TEST_F(WinnableDealThreadsTest, AnEndedGameLeavesTheStoreAtOnceAndOneRequestPerSuitCountIsUnderWay) {
    Fill(10'000'000, 11);
    Fill(20'000'000, 11);
    Fill(40'000'000, 11);
    server.Reply(200, Deals(40'100'000, 15));
    StartDealJob();

    bool wasRemoved = false;
    // Looks at the store from within the firing of the signal, so a removal put off to a later
    // frame would leave this false.
    SignalHub::Bind<WinGameSignal>([&](const WinGameSignal&) { wasRemoved = !Store().Has(40'000'003); });
    // Drops the lines of the start, and the next TakeInfo comes before Settle, which would discard
    // the line about the removed seed.
    TakeInfo();
    SignalHub::Fire(WinGameSignal{.seed = 40'000'003, .gameType = GameType::RandomWinnable});
    EXPECT_THAT(TakeInfo(), Contains("Game ended, remove seed - 40000003"));
    // A random game's seed is in no store; its check finds the first request under way.
    SignalHub::Fire(AbandonGameSignal{.seed = 40'123'456, .gameType = GameType::Random});
    Settle(1);

    EXPECT_TRUE(wasRemoved);
    EXPECT_THAT(Paths(), ElementsAre("GET /spider/winnableDeals num=15 suit=4"));
    Reopen();
    EXPECT_FALSE(Store().Has(40'000'003));
    // Eleven less the ended game plus fifteen from the single answer.
    EXPECT_EQ(Store().GetMatchCount(4), 25);
}

TEST_F(WinnableDealThreadsTest, AFailedRequestChangesNothingAndTheNextEndedGameAsksAgain) {
    // The expected counts are per request: exceptions and warnings logged, and deals added. An
    // error status is ignored even with a good body, and both a body cut short and an object in
    // place of the list end in an exception. In the last body five of seven deals are left out and
    // two stored.
    const struct {
        int status;
        std::string body;
        size_t exceptions;
        size_t warnings;
        int added;
    } cases[] = {
        {500, Deals(10'100'000, 15), 0, 0, 0},
        {200, R"([{"_id":)", 1, 0, 0},
        {200, R"({"_id":10100000})", 1, 0, 0},
        // Deals under seeds that name no Spider deal are left out, each with a warning, and so are those without a
        // solution or with one that the replay refuses: a deal out of turn, a move of a card that is not on top.
        {200,
         R"([{"_id":10100000,"solveSteps":"d:14"},{"_id":-1,"solveSteps":"d:14"},{"_id":30000000,"solveSteps":"d:14"},)"
         R"({"_id":10100002,"solveSteps":"d:13"},{"_id":10100003,"solveSteps":"mv:0:0:1"},)"
         R"({"_id":10100004,"solveSteps":null},{"_id":10100001,"solveSteps":"d:14"}])",
         0, 5, 2},
    };
    Fill(20'000'000, 11);
    Fill(40'000'000, 11);
    Fill(10'000'000, 11);
    StartDealJob();
    for (const auto& [status, body, exceptions, warnings, added] : cases) {
        const int before = Store().GetMatchCount(1);
        server.Reply(status, body);
        // Removal goes by the seed, whatever the game type, so this takes the one-suit count from
        // 11 to 10 and causes a request.
        SignalHub::Fire(AbandonGameSignal{.seed = 10'000'000, .gameType = GameType::Random});
        Settle(1);
        EXPECT_THAT(TakeServerLog(),
                    ElementsAre(fmt::format("[Server] Winnable Deals Receive - response code {}", status)));
        EXPECT_THAT(TakeExceptions(), SizeIs(exceptions)) << body;
        EXPECT_THAT(TakeWarnings(), SizeIs(warnings)) << body;
        // In the last case 11 - 1 + 2 = 12; in the others the count stays at 10.
        EXPECT_EQ(Store().GetMatchCount(1), before - 1 + added) << body;
        // Puts the removed deal back, so that the next case can remove the same seed again.
        Fill(10'000'000, 1);
    }
    EXPECT_THAT(server.Requests(), SizeIs(std::size(cases)));
}

TEST_F(WinnableDealThreadsTest, OutOfTheBoxTheStandInSuppliesEveryNumberOfSuits) {
    // Reopen is avoided on purpose, as it would point the domain at the loopback server.
    Restart();
    LoadConfigs();
    StartDealJob();
    // An empty store lacks deals of all three suit counts, and three answers of fifteen make 45.
    EXPECT_TRUE(RunFramesUntil(
        *this, [] { return Store().GetMatchCount(1) + Store().GetMatchCount(2) + Store().GetMatchCount(4) == 45; }));
    for (const int suits : {1, 2, 4}) {
        for (const auto& deal : Store().GetSolvedMatchInfo(suits)) {
            EXPECT_THAT(Store().GetSolvedMatchData(deal.seed),
                        Optional(Field(&SolvedMatchData::solveSteps, Not(IsEmpty()))));
        }
    }
    EXPECT_THAT(server.Requests(), IsEmpty());
}

using SpiderConfigJobsTest = ServerJobsRig;

TEST_F(SpiderConfigJobsTest, AFirstRunStoresTheTutorialSolutionsAndLaterRunsNever) {
    const std::string tutorials = Files::Read(Application::AssetsPath() / "deals/tutorial.json");
    RunJob<LoadSpiderConfigJob>();
    RunJob<InitTutorialMatchJob>(tutorials);
    EXPECT_EQ(Get<SpiderXPConfig>().GetRandomGameXP(4), 500);

    // From here on the tutorial deals can only come from disk, since the job that stores them has
    // not run again.
    Reopen();
    RunJob<LoadSpiderConfigJob>();
    for (const int suits : {1, 2, 4}) {
        EXPECT_THAT(Get<TutorialConfig>().GetSeeds(suits), SizeIs(3));
        for (const int seed : Get<TutorialConfig>().GetSeeds(suits))
            EXPECT_TRUE(Store().GetSolvedMatchData(seed)) << seed;
    }

    const int played = Get<TutorialConfig>().GetSeeds(1)[0];
    // With a suit count in the user data the job must leave the store alone, so a tutorial deal
    // that was played and removed does not come back.
    Store().Remove(played);
    Get<SpiderUserData>().numberOfSuit = 1;
    RunJob<InitTutorialMatchJob>(tutorials);
    EXPECT_FALSE(Store().Has(played));
}

TEST_F(SpiderConfigJobsTest, ATutorialDealWhoseSolutionTheReplayRefusesIsNotStored) {
    RunJob<InitTutorialMatchJob>(
        std::string(R"([{"_id":10000010,"solveSteps":"d:14\nd:12"},{"_id":10000011,"solveSteps":"d:14"}])"));
    // One refused deal costs a warning and does not keep the next one in the list from being
    // stored.
    EXPECT_THAT(TakeWarnings(), ElementsAre(AllOf(HasSubstr("#10000010"), HasSubstr("Step 2"))));
    EXPECT_FALSE(Store().Has(10'000'010));
    EXPECT_TRUE(Store().Has(10'000'011));
}

// Adds the upload of match records to the rig. The uploads are switched on before the job starts,
// and the job goes on hearing new games after a later Reopen.
struct RecordMatchThreadsTest : ServerJobsRig {
    RecordMatchThreadsTest() {
        Get<APIConfig>().enableRecordMatches = true;
        RunJob<InitRecordMatchJob>();
    }

    static GameHistory& History() { return Get<GameHistory>(); }

    // Leaves behind what an ended game would: a record in the history and new figures for the suit
    // count of its seed. Both are saved, because Submitted reads them back from disk.
    static void Play(int seed, bool isWin, bool isSubmitted = false) {
        History().Add({.playedTime = kToday + seed % 1000,
                       .seed = seed,
                       .time = 300,
                       .isWin = isWin,
                       .move = 120,
                       .isSubmitted = isSubmitted});
        StatisticsSuit& suit = Get<Spider::StatisticsData>().GetStatisticWithSeed(seed);
        ++suit.gamesPlayed;
        suit.gamesWon += isWin;
        History().Save(false);
        Get<Spider::StatisticsData>().Save(false);
    }

    // As they are on disk.
    std::vector<bool> Submitted() {
        Reopen();
        // Reloading the configs has undone the switch, and without it the next new game would send
        // nothing.
        Get<APIConfig>().enableRecordMatches = true;
        std::vector<bool> flags;
        for (const GameRecord& record : History().records) flags.push_back(record.isSubmitted);
        return flags;
    }

    // A new game is what sets off an upload; uploads is how many requests it should cause, and 0
    // checks that none is sent.
    void NewGame(size_t uploads) {
        SignalHub::Fire(NewGameSignal{.seed = 10'000'001});
        Settle(uploads);
    }
};

TEST_F(RecordMatchThreadsTest, WithNothingWonAmongTheNewRecordsTheyAreMarkedWithoutARequest) {
    // The cases build on one another: the third adds a submitted win, which is the first of the
    // three records seen at the end.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[] { Get<APIConfig>().enableRecordMatches = false; }, "[Server] Record is not enable"},
        {[] { Get<APIConfig>().enableRecordMatches = true; }, "[Server] Record is null or empty"},
        {[] { Play(10'000'001, true, true); }, "[Server] Record is null or empty"},
    };
    for (const auto& [arrange, line] : cases) {
        arrange();
        NewGame(0);
        EXPECT_THAT(TakeServerLog(), ElementsAre(line));
    }

    // New records that are all losses are marked as submitted with neither a request nor a log
    // line.
    Play(10'000'002, false);
    Play(20'000'003, false);
    NewGame(0);
    EXPECT_THAT(TakeServerLog(), IsEmpty());
    EXPECT_THAT(Submitted(), ElementsAre(true, true, true));
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(RecordMatchThreadsTest, OnlyAnAnswerOfTwoHundredMarksTheRecordsAndUntilThenEachNewGameSendsThemAgain) {
    Play(20'000'001, false);
    Play(20'000'002, true);
    Play(20'000'003, false);
    // Submitted already, so it stays out of the body, and being of four suits it does not touch
    // the two-suit win rate.
    Play(40'000'004, true, true);

    server.Reply(503, "busy");
    NewGame(1);
    EXPECT_THAT(TakeServerLog(), ElementsAre("[Server] Record Match Receive: 503 - busy"));
    // The failed upload leaves all three open records as they were, the losses included.
    EXPECT_THAT(Submitted(), ElementsAre(false, false, false, true));

    // The statistics go as they stand at the time of the upload.
    Get<Spider::StatisticsData>().twoSuits.gamesPlayed = 6;
    server.Reply(200, "saved");
    NewGame(1);
    EXPECT_THAT(TakeServerLog(), ElementsAre("[Server] Record Match Receive: 200 - saved"));
    EXPECT_THAT(Submitted(), ElementsAre(true, true, true, true));

    const auto requests = server.Requests();
    ASSERT_THAT(requests, SizeIs(2));
    EXPECT_EQ(requests[0].method + " " + requests[0].path, "POST /spider/recordMatches");
    EXPECT_EQ(requests[0].get_header_value("Content-Type"), "application/json");
    // Only the win is sent, though the two losses beside it are marked once the answer is 200.
    EXPECT_EQ(requests[0].body, R"([{"seed":20000002,"isWin":true,"move":120,"time":300,"user_won_total":1,)"
                                R"("user_win_rate":33.333336}])");
    EXPECT_THAT(requests[1].body, EndsWith(R"("user_won_total":1,"user_win_rate":16.666668}])"));
}

TEST_F(RecordMatchThreadsTest, AGameThatEndsDuringAnUploadWaitsForTheNext) {
    // Together with the next game this makes 100 records, as many as the history holds, with only
    // the last still to send.
    for (int i = 0; i < 99; ++i) Play(10'000'100 + i, true, true);
    Play(10'000'001, true);
    server.Reply(200, "saved");
    SignalHub::Fire(NewGameSignal{.seed = 10'000'002});
    // Lets the upload begin without waiting for its answer.
    RunFrames();

    // The upload is under way: the history is full, so the new record pushes the oldest out.
    Play(10'000'002, true);
    Settle(1);
    // The sent record has moved from index 99 to 98 by the time the answer comes, and index 99 is
    // now the new one. Marking by the old position would hit the wrong record.
    std::vector<bool> submitted = Submitted();
    ASSERT_THAT(submitted, SizeIs(100));
    EXPECT_THAT(std::vector(submitted.begin(), submitted.end() - 1), Each(true));
    EXPECT_FALSE(submitted.back());

    NewGame(1);
    EXPECT_THAT(Submitted(), Each(true));
    const auto requests = server.Requests();
    ASSERT_THAT(requests, SizeIs(2));
    EXPECT_THAT(requests[0].body, StartsWith(R"([{"seed":10000001,)"));
    // The second upload carries only the game that ended during the first.
    EXPECT_THAT(requests[1].body, StartsWith(R"([{"seed":10000002,)"));
}

}  // namespace
