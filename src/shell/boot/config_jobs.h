// The two start-up jobs that bring in the configuration, one right after the other.
#pragma once

#include <string>
#include <vector>

#include "framework/job.h"
#include "shell/config/badge_list.h"

namespace Solitaire {

class RemoteConfig;

// A configuration text that ships with the game, under its key.
struct DefaultConfig {
    // One for each assets/config/<key>.json, or for the game's own assets/config/<game>/<key>.json where it has one,
    // in the order of their keys. Throws when there is none.
    static std::vector<DefaultConfig> LoadAll(const std::string& game);

    std::string name;
    std::string text;
};

// Fills Locator<RemoteConfig>, starts a fetch, and decides whether this run may use remote texts. It may only when they
// came after this version's first start: older ones were written for an older game.
class InitRemoteConfigJob final : public GameCore::Job {
public:
    // The preferences that hold the version last started, and the time of its first start.
    static constexpr char kRCVersion[] = "RCVersion";
    static constexpr char RCUpdateTime[] = "RCUpdateTime";

    // Without the service, the run keeps to the default texts and fetches nothing.
    explicit InitRemoteConfigJob(std::vector<DefaultConfig> defaultConfigs, bool useFirebase = true)
        : _useFirebase(useFirebase), _defaultConfigs(std::move(defaultConfigs)) {}

private:
    void Execute() override;
    static void StartNewVersion(RemoteConfig& config);
    static void StartKnownVersion(RemoteConfig& config);

    bool _useFirebase;
    std::vector<DefaultConfig> _defaultConfigs;
};

// Hands the data system the texts of the records that both games have, and builds the level tables.
class LoadConfigsJob final : public GameCore::Job {
public:
    explicit LoadConfigsJob(BadgeList badgeList) : _badgeList(std::move(badgeList)) {}

private:
    void Execute() override;

    BadgeList _badgeList;
};

}  // namespace Solitaire
