/*
 * Keeps the default texts in a map and chooses at each lookup between them and the service's
 * values. Callers pass the bare key; adding and reading both put kPrefix before it, so one full
 * key serves both sources.
 */
#include "shell/config/remote_config.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/log.h"
#include "platform/services/remote_values.h"

namespace Solitaire {

using Platform::RemoteValues;

void RemoteConfig::AddDefaultData(const std::string& key, std::string value) {
    // try_emplace leaves an existing entry alone, so after the exception the first text is still
    // in force.
    if (!_defaultData.try_emplace(kPrefix + key, std::move(value)).second) {
        throw std::invalid_argument("There is a default text for " + key + " already");
    }
}

std::optional<std::string> RemoteConfig::GetData(const std::string& key) const {
    const std::string fullKey = kPrefix + key;
    if (UseRemoteConfig && std::ranges::count(RemoteValues::Current().Keys(), fullKey) > 0) {
        return RemoteValues::Current().GetValue(fullKey);
    }
    const auto entry = _defaultData.find(fullKey);
    if (entry == _defaultData.end()) return std::nullopt;
    return entry->second;
}

void RemoteConfig::Fetch(double cacheExpired) {
    // The callback captures nothing, so it doesn't need this object to be alive when the fetch
    // ends.
    RemoteValues::Current().Fetch(RemoteValues::Hours(cacheExpired), [] {
        if (RemoteValues::Current().LastFetchStatus() != Platform::FetchStatus::Success) return;
        Log::Info("[FRC] Fetch success, activate fetch!");
        RemoteValues::Current().ActivateFetched();
    });
}

}  // namespace Solitaire
