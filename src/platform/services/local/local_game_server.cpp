/*
 * Answers web requests under its own scheme inside the program, without a network. Answer splits
 * the address and picks one of two services: WinnableDeals hands out deals from the asset files in
 * turn, and RecordMatches writes finished matches to a journal. How many deals have been served
 * for each number of suits is kept in a file, so the next run goes on where this one stopped. Bad
 * requests get a 400 or 404 reply, while a damaged deals file throws.
 */
#include "platform/services/local/local_game_server.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/core/application.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/strings.h"

namespace Platform {
namespace {

// Far more than a store ever asks for at once.
constexpr int kMostDealsPerRequest = 100;

// Kept as text, since they are compared with the query as it came and Deals makes a file name of
// them.
const std::string kKnownSuits[] = {"1", "2", "4"};

WebResponse Reply(int responseCode, std::string text) {
    return {.responseCode = responseCode, .text = std::move(text)};
}

// "local://deals/spider/winnableDeals?suit=1&num=15" gives "/spider/winnableDeals" and {suit: 1, num: 15}.
std::pair<std::string_view, std::string_view> PathAndQuery(std::string_view url) {
    url.remove_prefix(std::min(url.size(), url.find("://") + 3));
    url.remove_prefix(std::min(url.size(), url.find('/')));
    const size_t mark = url.find('?');
    if (mark == std::string_view::npos) return {url, {}};
    return {url.substr(0, mark), url.substr(mark + 1)};
}

}  // namespace

LocalGameServer::LocalGameServer(Files::Path file, Files::Path recordsJournal)
    : _file(std::move(file)),
      _records(std::move(recordsJournal)),
      _server(kScheme, [this](const WebRequest& request) { return Answer(request); }) {
    if (!Files::Exists(_file)) return;
    try {
        // Filled apart from _served, so a file that proves bad halfway leaves no part of its
        // counts behind.
        std::map<std::string, size_t> served;
        const Json stored = ParseJson(Files::Read(_file)).at("served");
        for (auto count = stored.begin(); count != stored.end(); ++count) {
            // Checked while signed, because as a size_t a negative count would turn into a huge
            // one.
            if (count->get<int64_t>() < 0) throw JsonError("a count below 0");
            served[count.key()] = count->get<size_t>();
        }
        _served = std::move(served);
    } catch (const std::exception& error) {
        Log::Warning("Ignoring {}: {}", _file.string(), error.what());
    }
}

WebResponse LocalGameServer::Answer(const WebRequest& request) {
    const auto [path, queryText] = PathAndQuery(request.url);
    Query query;
    for (const std::string_view pair : Strings::Split(queryText, '&')) {
        const size_t equals = pair.find('=');
        if (equals != std::string_view::npos) query.emplace(pair.substr(0, equals), pair.substr(equals + 1));
    }

    // The body tells the two kinds of request apart: a known path with a body where none belongs,
    // or without one it needs, gets the 404 too.
    if (path == "/spider/winnableDeals" && !request.body) return WinnableDeals(query);
    if (path == "/spider/recordMatches" && request.body) return RecordMatches(*request.body);
    return Reply(404, "Not found");
}

WebResponse LocalGameServer::WinnableDeals(const Query& query) {
    const auto suits = query.find("suit");
    const auto count = query.find("num");
    if (suits == query.end() || std::ranges::find(kKnownSuits, suits->second) == std::end(kKnownSuits)) {
        return Reply(400, "The number of suits is 1, 2 or 4");
    }
    // A missing count and one that is not a number both end as no value, and so in the same reply.
    const std::optional<int> wanted = count != query.end() ? Strings::ParseInt(count->second) : std::nullopt;
    if (!wanted || *wanted < 0 || *wanted > kMostDealsPerRequest) {
        return Reply(400, fmt::format("The number of deals is from 0 to {}", kMostDealsPerRequest));
    }

    const std::vector<std::string>& deals = Deals(suits->second);
    // A running total that is not wrapped itself; only the index is. With 10 deals and 8 served, a
    // request for 5 gives numbers 8, 9, 0, 1 and 2, and leaves 13.
    size_t& served = _served[suits->second];
    std::string text = "[";
    // Capped at the length of the list, so one reply does not repeat a position. An empty list
    // skips the loop, and with it the division by zero.
    for (size_t i = 0; i < std::min<size_t>(*wanted, deals.size()); ++i, ++served) {
        if (i > 0) text += ',';
        text += deals[served % deals.size()];
    }
    SaveServed();
    return Reply(WebResponse::kOk, text + "]");
}

WebResponse LocalGameServer::RecordMatches(const std::string& body) {
    Json records;
    try {
        records = ParseJson(body);
    } catch (const JsonError& error) {
        return Reply(400, error.what());
    }
    if (!records.is_array()) return Reply(400, "The records are a JSON array");
    // One journal entry for each record, so a record longer than the journal's longest entry is
    // cut there.
    for (const Json& record : records) _records.Write(PrintJson(record));
    // Doubled braces print as single ones: three records give {"recorded":3}.
    return Reply(WebResponse::kOk, fmt::format("{{\"recorded\":{}}}", records.size()));
}

// Read when first asked for, and kept: the file is large, and this runs on the main thread.
const std::vector<std::string>& LocalGameServer::Deals(const std::string& suits) {
    const auto known = _deals.find(suits);
    if (known != _deals.end()) return known->second;

    const Files::Path file = Application::AssetsPath() / "deals" / (suits + ".json");
    const std::string text = Files::Read(file);
    std::vector<std::string> deals;
    try {
        const Json list = ParseJson(text);
        if (!list.is_array()) throw JsonError("expected a list of deals");
        // A deal goes out as the file has it, so a damaged one is found here, where the file can be named.
        for (const Json& deal : list) {
            if (!deal.is_object()) throw JsonError(fmt::format("expected a deal, not {}", deal.type_name()));
            // Only for the messages below; a deal without an id shows as null.
            const std::string id = PrintJson(deal.value("_id", Json()));
            for (const char* number : {"_id", "move", "stepToSolve"}) {
                // A field that is absent passes; only one of the wrong kind is refused.
                if (deal.contains(number) && !deal[number].is_number_integer()) {
                    throw JsonError(fmt::format("\"{}\" is not a whole number in deal {}", number, id));
                }
            }
            if (deal.contains("solveSteps") && !deal["solveSteps"].is_string()) {
                throw JsonError("\"solveSteps\" is not a text in deal " + id);
            }
            deals.push_back(PrintJson(deal));
        }
    } catch (const std::exception& error) {
        throw JsonError(file.string() + ": " + error.what());
    }
    // Reached only when the whole list has passed, so a damaged file is not kept and the next
    // request reads it again.
    return _deals.emplace(suits, std::move(deals)).first->second;
}

void LocalGameServer::SaveServed() const {
    try {
        Files::Write(_file, PrintJson({{"served", _served}}));
    } catch (const std::system_error& error) {
        // The counts in memory still go on, so a failed save matters only to a later run, which
        // may serve the same deals again.
        Log::Warning("{}", error.what());
    }
}

}  // namespace Platform
