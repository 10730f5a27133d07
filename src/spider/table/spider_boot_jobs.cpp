/*
 * Fills the records that the table reads later and keeps them in step with the game server. Deals
 * from the tutorial text and from the server go through the same filter, ReadDeals, before they
 * enter SolvedMatchesData. An ended game takes its seed out of that store and may start the next
 * request; a new game may start an upload from GameHistory. The two server routines hold a flag
 * through Raised while they run, so a second start of the same work returns at once.
 */
#include "spider/table/spider_boot_jobs.h"

#include <algorithm>
#include <future>
#include <set>
#include <vector>

#include "framework/locator.h"
#include "framework/runner.h"
#include "persistence/data_system.h"
#include "platform/core/log.h"
#include "platform/core/strings.h"
#include "platform/net/web_transfer.h"
#include "shell/config/config_records.h"
#include "shell/config/remote_config.h"
#include "spider/rules/game_history.h"
#include "spider/rules/solved_matches_data.h"
#include "spider/rules/spider_user_data.h"
#include "spider/rules/spider_utils.h"
#include "spider/rules/statistics_data.h"
#include "spider/rules/tutorial_config.h"
#include "spider/signals.h"
#include "spider/table/replay_solution.h"

namespace Solitaire::Spider {
namespace {

using GameCore::IDataSystem;
using GameCore::Locator;
using Platform::WebResponse;
using Platform::WebTransfer;

IDataSystem& Records() {
    return *Locator<IDataSystem>::Instance();
}

// A deal under a seed that names no Spider deal would be dealt as whatever its digits make of it, and one under -1
// could not be told from an empty store. A solution that the replay refuses would be offered and never shown, and its
// deal would count as winnable. Deals that the store holds already are not checked again. Any thread.
std::vector<SolvedMatchData> ReadDeals(std::string_view text, const std::set<int>& held = {}) {
    std::vector<SolvedMatchData> deals;
    // A text that is not readable JSON throws from here and loses the whole batch, while a bad
    // deal further down loses only itself.
    GameCore::FromJson(text, deals);
    std::erase_if(deals, [&](const SolvedMatchData& deal) {
        if (!SpiderUtils::IsValidSeed(deal.seed)) {
            Log::Warning("Skipped a deal with the seed {}, which is no Spider deal", deal.seed);
            return true;
        }
        // Stands before the solution check because that check plays the whole deal, which is the
        // expensive part.
        if (held.contains(deal.seed)) return true;
        // The store keeps no empty text: it would hold the deal and no way to show it.
        if (deal.solveSteps.empty()) {
            Log::Warning("Skipped deal #{}, which comes without a solution", deal.seed);
            return true;
        }
        // Only std::invalid_argument counts as a refusal of this one deal; another exception
        // leaves ReadDeals and ends the batch.
        try {
            CheckSolution(deal.seed, deal.solveSteps);
            return false;
        } catch (const std::invalid_argument& error) {
            Log::Warning("Skipped deal #{}, whose solution the replay refuses. {}", deal.seed, error.what());
            return true;
        }
    });
    return deals;
}

std::set<int> HeldSeeds(const SolvedMatchesData& store) {
    std::set<int> seeds;
    for (const int suits : {1, 2, 4}) {
        for (const auto& match : store.GetSolvedMatchInfo(suits)) seeds.insert(match.seed);
    }
    return seeds;
}

// Lowers an in-flight flag on every way out of a routine, a stopped one included.
struct Raised {
    explicit Raised(bool& flag) : flag(flag) { flag = true; }
    ~Raised() { flag = false; }
    Raised(const Raised&) = delete;
    Raised& operator=(const Raised&) = delete;

    // A reference, so the flag must outlive this object. An entry of a std::map serves, since
    // inserting other keys does not move it.
    bool& flag;
};

// Compares what the game itself left behind and not isSubmitted, so a record still matches its
// copy after it has been marked.
bool IsSameGame(const GameRecord& one, const GameRecord& other) {
    return one.playedTime == other.playedTime && one.seed == other.seed && one.time == other.time &&
           one.isWin == other.isWin && one.move == other.move;
}

}  // namespace

void LoadSpiderConfigJob::Execute() {
    const RemoteConfig& config = *Locator<RemoteConfig>::Instance();
    Records().SetDefault<TutorialConfig>(config.GetData("tutorialConfig").value_or(""));
    Records().SetDefault<SpiderXPConfig>(config.GetData("spiderXPConfig").value_or(""));
}

void InitTutorialMatchJob::Execute() {
    // A player who has already chosen a number of suits is past the first run, and the store is
    // left as it is.
    if (Records().Get<SpiderUserData>().numberOfSuit > 0) return;
    auto& store = Records().Get<SolvedMatchesData>();
    try {
        store.Add(ReadDeals(_tutorialContent));
    } catch (const GameCore::JsonError& error) {
        // Rethrown with the source in front, so that the message names the content to mend.
        throw GameCore::JsonError(_source + ": " + error.what());
    }
    store.Save(true);
}

void InitSpiderWinnableDealJob::Execute() {
    // Both pointers are set before the signals are bound, because OnGameEnded and the checks below
    // use them without testing for null.
    _apiConfig = &Records().Get<APIConfig>();
    _solvedMatchesData = &Records().Get<SolvedMatchesData>();

    SignalHub::Bind<AbandonGameSignal>({this, [this](const AbandonGameSignal& signal) { OnGameEnded(signal.seed); }},
                                       /*receiveImmediately=*/true);
    SignalHub::Bind<WinGameSignal>({this, [this](const WinGameSignal& signal) { OnGameEnded(signal.seed); }},
                                   /*receiveImmediately=*/true);

    for (const int suit : {1, 2, 4}) CheckAndRequestMatches(suit);
}

void InitSpiderWinnableDealJob::CheckAndRequestMatches(int suit) {
    // The threshold itself counts as low: 11 deals ask for nothing, but once a game on one of them
    // ends, 10 are left and 15 more are requested.
    if (_solvedMatchesData->GetMatchCount(suit) <= kMatchThresHold) {
        GameCore::Runner::StartCoroutine(RequestMatches(suit, kNumMatchPerRequest));
    }
}

void InitSpiderWinnableDealJob::OnGameEnded(int seed) {
    Log::Info("Game ended, remove seed - {}", seed);
    // Removed before the count is checked, so the deal just played no longer counts towards the
    // stock. The check concerns only that seed's number of suits.
    _solvedMatchesData->Remove(seed);
    _solvedMatchesData->Save(true);
    CheckAndRequestMatches(SpiderUtils::GetNumberOfSuits(seed));
}

Platform::Routine InitSpiderWinnableDealJob::RequestMatches(int numberOfSuits, int numMatch) {
    // The first look at a number of suits creates its entry as false, so no set-up of the map is
    // needed.
    if (_isSending[numberOfSuits]) co_return;
    // The routine outlives the call that started it and uses members after each wait. Declared
    // before the flag's guard, this pointer is released after it, so the flag is lowered while the
    // job still exists.
    const auto keepAlive = shared_from_this();
    const Raised sending(_isSending[numberOfSuits]);

    std::string path = Strings::ReplaceAll(_apiConfig->apiWinnableDeals, "#suit#", std::to_string(numberOfSuits));
    path = Strings::ReplaceAll(path, "#num#", std::to_string(numMatch));
    const WebTransfer transfer({.url = _apiConfig->domain + path});
    co_await transfer.Completion();

    const WebResponse& response = transfer.Response();
    Log::Info("[Server] Winnable Deals Receive - response code {}", response.responseCode);
    if (response.responseCode != WebResponse::kOk) co_return;

    // Every solution is played through before it is stored, which takes frames: on a thread of its own.
    auto deals = std::async(std::launch::async, [text = response.text, held = HeldSeeds(*_solvedMatchesData)] {
        return ReadDeals(text, held);
    });
    // Polls with a zero timeout, so a frame is not blocked while the thread works.
    co_await Platform::WaitUntil([&] { return deals.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    Log::Guard([&] {
        // get() rethrows whatever ReadDeals threw on its thread, so it has to stay inside the
        // guard.
        _solvedMatchesData->Add(deals.get());
        _solvedMatchesData->Save(true);
    });
}

void InitRecordMatchJob::RecordMatch::MapFields(GameCore::JsonNode& json) {
    json.Field("seed", seed);
    json.Field("isWin", isWin);
    json.Field("move", move);
    json.Field("time", time);
    json.Field("user_won_total", user_won_total);
    json.Field("user_win_rate", user_win_rate);
}

void InitRecordMatchJob::Execute() {
    SignalHub::Bind<NewGameSignal>(
        {this, [this](const NewGameSignal&) { GameCore::Runner::StartCoroutine(TrackGameRecords()); }});
}

Platform::Routine InitRecordMatchJob::TrackGameRecords() {
    // A game begun during an upload starts no second one; records added meanwhile wait for a later
    // new game.
    if (_isSending) co_return;
    const auto keepAlive = shared_from_this();
    const Raised sending(_isSending);

    const APIConfig& config = Records().Get<APIConfig>();
    const auto& history = Records().Get<GameHistory>();
    auto& statistics = Records().Get<StatisticsData>();
    if (!config.enableRecordMatches) {
        Log::Info("[Server] Record is not enable");
        co_return;
    }

    // Copies, not pointers: the history may drop or move its records while the upload is awaited.
    std::vector<GameRecord> pending;
    std::ranges::copy_if(history.records, std::back_inserter(pending),
                         [](const GameRecord& r) { return !r.isSubmitted; });
    if (pending.empty()) {
        Log::Info("[Server] Record is null or empty");
        co_return;
    }

    std::vector<RecordMatch> matches;
    for (const GameRecord& record : pending) {
        // Lost games stay in pending though they are not sent. With two lost and one won, one
        // entry goes out, and all three are marked after a good response.
        if (!record.isWin) continue;
        // The totals are those at the time of the upload, so two wins sent together under the same
        // statistics entry carry the same total and rate.
        const StatisticsSuit& suit = statistics.GetStatisticWithSeed(record.seed);
        matches.push_back({record.seed, record.isWin, record.move, record.time, suit.gamesWon, suit.WinPercentage()});
    }

    if (!matches.empty()) {
        const WebTransfer transfer({.url = config.domain + "/spider/recordMatches",
                                    .body = GameCore::ToJson(matches),
                                    .headers = {{"Content-Type", "application/json"}}});
        co_await transfer.Completion();
        const WebResponse& response = transfer.Response();
        Log::Info("[Server] Record Match Receive: {} - {}", response.responseCode, response.text);
        // Nothing has been marked yet, so after a failed upload the same games are sent again at a
        // later new game.
        if (response.responseCode != WebResponse::kOk) co_return;
    }

    // Games may have ended meanwhile, and the oldest records made way for them: the sent ones are found again by what
    // they hold, not by where they were.
    auto& latest = Records().Get<GameHistory>();
    for (GameRecord& record : latest.records) {
        if (std::ranges::any_of(pending, [&](const GameRecord& sent) { return IsSameGame(record, sent); })) {
            record.isSubmitted = true;
        }
    }
    latest.Save(false);
}

}  // namespace Solitaire::Spider
