// The remote-configuration service: texts by key that a publisher can change without a new release. Fetched values lie
// in wait until they are activated. Main thread only.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/callback.h"
#include "platform/services/outside_service.h"

namespace Platform {

enum class FetchStatus { Success = 0, Failure = 1, Pending = 2 };

class RemoteValues : public OutsideService<RemoteValues> {
public:
    using Hours = std::chrono::duration<double, std::chrono::hours::period>;

    struct Settings {
        bool isDeveloperMode = false;
    };

    // Values younger than cacheExpiry are not asked for again. However it ends, onDone is called in a later frame.
    virtual void Fetch(Hours cacheExpiry, Callback<> onDone) = 0;

    virtual FetchStatus LastFetchStatus() const = 0;

    // When values last came, in this run or an earlier one, in Unix seconds. 0 if they never have.
    virtual int64_t FetchTime() const = 0;

    virtual void ActivateFetched() = 0;

    // Of the active values. A key that they lack has the empty text.
    virtual std::vector<std::string> Keys() const = 0;
    virtual std::string GetValue(const std::string& key) const = 0;

    Settings settings;
};

}  // namespace Platform
