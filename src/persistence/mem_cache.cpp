/*
 * Keeps values in one static map and sweeps out expired ones only on a lookup, just before the
 * search, so a forgotten entry stays in memory until someone next looks for any key.
 */
#include "persistence/mem_cache.h"

#include <algorithm>
#include <limits>

#include "platform/core/clock.h"

namespace GameCore {

void MemCache::Set(const std::string& key, std::any data, int64_t lifespan, std::string category) {
    if (key.empty() || !data.has_value()) return;
    const int64_t now = TimeSinceEpoch();
    // Adding at most what is left above now avoids overflow: a lifespan of the int64 maximum ends
    // exactly at that maximum.
    const int64_t expireTime = now + std::min(lifespan, std::numeric_limits<int64_t>::max() - now);
    _cacheData.insert_or_assign(key, CacheData{std::move(data), expireTime, std::move(category)});
}

std::any MemCache::Find(const std::string& key, bool isRemove) {
    CheckExpiredData();
    const auto entry = _cacheData.find(key);
    if (entry == _cacheData.end()) return {};

    std::any data = entry->second.data;
    if (isRemove) _cacheData.erase(entry);
    return data;
}

void MemCache::CheckExpiredData() {
    std::erase_if(_cacheData, [now = TimeSinceEpoch()](const auto& entry) { return entry.second.expireTime < now; });
}

int64_t MemCache::TimeSinceEpoch() {
    return Clock::LocalSeconds();
}

}  // namespace GameCore
