// The stand-in of the remote-configuration service. Any web server will do as its other end: it fetches one JSON object
// of key to text. The active values and the time that they came are kept in a file between runs.
#pragma once

#include <map>
#include <optional>

#include "platform/core/files.h"
#include "platform/net/web_request.h"
#include "platform/services/local/errands.h"
#include "platform/services/remote_values.h"

namespace Platform {

class LocalRemoteValues final : public RemoteValues {
public:
    // Without an address every fetch fails. A damaged file is logged and counts as empty.
    LocalRemoteValues(WebRequest request, Files::Path file);

    void Fetch(Hours cacheExpiry, Callback<> onDone) override;
    FetchStatus LastFetchStatus() const override { return _status; }
    int64_t FetchTime() const override { return _fetchTime; }
    void ActivateFetched() override;
    std::vector<std::string> Keys() const override;
    std::string GetValue(const std::string& key) const override;

private:
    using Values = std::map<std::string, std::string>;

    Routine FetchAndReport(Hours cacheExpiry, Callback<> onDone);
    bool IsFresh(Hours cacheExpiry) const;
    FetchStatus Accept(const WebResponse& response);

    const WebRequest _request;
    const Files::Path _file;
    Values _active;
    std::optional<Values> _fetched;  // until they are activated
    int64_t _fetchTime = 0;
    FetchStatus _status = FetchStatus::Pending;
    Errands _errands;
};

}  // namespace Platform
