// Hands every configuration record its JSON text: the one that ships with the game, or a newer one from the
// remote-configuration service. Main thread only.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace Solitaire {

class RemoteConfig {
public:
    // What the service's keys start with.
    static constexpr char kPrefix[] = "prod_";

    // Throws for a key that has a default already.
    void AddDefaultData(const std::string& key, std::string value);

    // Nothing when the key has neither a usable remote text nor a default.
    std::optional<std::string> GetData(const std::string& key) const;

    // Returns at once, and activates the values when they have come. Cached ones are good for that many hours.
    void Fetch(double cacheExpired);

    // Decided once, at start-up. While it is off, GetData does not touch the service.
    bool UseRemoteConfig = false;

private:
    std::map<std::string, std::string> _defaultData;
};

}  // namespace Solitaire
