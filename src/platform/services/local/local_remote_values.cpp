/*
 * Keeps two sets of values: those in use, and those fetched but not yet activated. Fetch starts a
 * routine that downloads a JSON object into the waiting set, and ActivateFetched makes that set
 * the active one and writes it to the file, from which the constructor restores it in the next
 * run. Keys and GetValue read only the active set, so a fetch alone changes nothing that they
 * return.
 */
#include "platform/services/local/local_remote_values.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/net/web_transfer.h"

namespace Platform {

LocalRemoteValues::LocalRemoteValues(WebRequest request, Files::Path file)
    : _request(std::move(request)), _file(std::move(file)) {
    if (!Files::Exists(_file)) return;
    try {
        const Json stored = ParseJson(Files::Read(_file));
        // Throws unless the time is stored as an unsigned integer, so a negative number or a text
        // is refused. Both entries are checked before the time is set, so a damaged file leaves no
        // values without their time.
        const auto fetchTime = stored.at("fetchTime").get_ref<const Json::number_unsigned_t&>();
        _active = stored.at("values").get<Values>();
        _fetchTime = static_cast<int64_t>(fetchTime);
    } catch (const std::exception& error) {
        Log::Warning("Ignoring {}: {}", _file.string(), error.what());
    }
}

void LocalRemoteValues::Fetch(Hours cacheExpiry, Callback<> onDone) {
    _status = FetchStatus::Pending;
    _errands.RunOverFrames(FetchAndReport(cacheExpiry, std::move(onDone)));
}

Routine LocalRemoteValues::FetchAndReport(Hours cacheExpiry, Callback<> onDone) {
    if (_request.url.empty() || IsFresh(cacheExpiry)) {
        // Even with nothing to download, onDone must not run inside the call to Fetch.
        co_await WaitForNextFrame();
        _status = _request.url.empty() ? FetchStatus::Failure : FetchStatus::Success;
    } else {
        const WebTransfer transfer(_request);
        co_await transfer.Completion();
        _status = Accept(transfer.Response());
    }
    onDone();
}

bool LocalRemoteValues::IsFresh(Hours cacheExpiry) const {
    // Values from the future mean that the clock has been set back, and would otherwise stay fresh for too long.
    const int64_t now = Clock::UnixSeconds();
    // With an expiry of 12 hours, values that came 43199 seconds ago are fresh and those of 43200
    // seconds ago are not. A time of 0 means that none ever came.
    return _fetchTime > 0 && _fetchTime <= now && std::chrono::seconds(now - _fetchTime) < cacheExpiry;
}

// All or nothing: a single value that is not text fails the whole answer. The values and the time
// from before then stay as they were.
FetchStatus LocalRemoteValues::Accept(const WebResponse& response) {
    if (response.responseCode != WebResponse::kOk) return FetchStatus::Failure;
    try {
        _fetched = ParseJson(response.text).get<Values>();
    } catch (const std::exception&) {
        return FetchStatus::Failure;
    }
    _fetchTime = Clock::UnixSeconds();
    return FetchStatus::Success;
}

void LocalRemoteValues::ActivateFetched() {
    if (!_fetched) return;
    // Empties the waiting set as well, so a second call returns early and does not write the file
    // again.
    _active = *std::exchange(_fetched, std::nullopt);
    try {
        Files::Write(_file, PrintJson({{"fetchTime", _fetchTime}, {"values", _active}}));
    } catch (const std::system_error& error) {
        // The new values stay active for this run even if they could not be saved.
        Log::Warning("{}", error.what());
    }
}

std::vector<std::string> LocalRemoteValues::Keys() const {
    std::vector<std::string> keys;
    for (const auto& entry : _active) keys.push_back(entry.first);
    return keys;
}

std::string LocalRemoteValues::GetValue(const std::string& key) const {
    const auto entry = _active.find(key);
    return entry != _active.end() ? entry->second : "";
}

}  // namespace Platform
