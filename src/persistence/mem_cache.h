// Values that are passed by name within one run, each with a lifespan. Nothing reaches the disk. Main thread only.
#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <string>

namespace GameCore {

struct CacheData {
    std::any data;
    int64_t expireTime = 0;  // local seconds since 1970; the entry is still good in that second
    std::string category;
};

class MemCache {
public:
    // An empty key or value is ignored. The lifespan is in seconds.
    static void Set(const std::string& key, std::any data, int64_t lifespan, std::string category = "");

    // T's default when there is no such entry. Throws when the entry holds another type.
    template <class T>
    static T Get(const std::string& key, bool isRemove) {
        const std::any data = Find(key, isRemove);
        return data.has_value() ? std::any_cast<T>(data) : T();
    }

private:
    static std::any Find(const std::string& key, bool isRemove);
    static void CheckExpiredData();
    static int64_t TimeSinceEpoch();

    static inline std::map<std::string, CacheData> _cacheData;
};

}  // namespace GameCore
