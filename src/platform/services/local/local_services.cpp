#include "platform/services/local/local_services.h"

#include "platform/core/application.h"

namespace Platform {
namespace {

// Many times what all the configuration texts take.
constexpr size_t kLargestConfiguration = 256 << 10;

}  // namespace

// Leaves link and onMessageCopied empty, for the caller to fill in.
LocalServices::Options LocalServices::Options::OfThisBuild() {
    return {.remoteConfigUrl = SOLITAIRE_REMOTE_CONFIG_URL, .versionCode = SOLITAIRE_VERSION_CODE};
}

LocalServices::LocalServices(const Options& options)
    : _crashLog(Folder() / "crash.log"),
      _analytics(Folder() / "analytics.log"),
      _social(Folder() / "social.log"),
      _appServices(Folder()),
      _remoteValues({.url = options.remoteConfigUrl, .sizeLimit = kLargestConfiguration},
                    Folder() / "remote-config.json"),
      _deepLinks(options.link),
      _javaBridge(options.versionCode, options.onMessageCopied),
      _gameServer(Folder() / "game-server.json", Folder() / "recordMatches.log") {}

// Worked out afresh on each call, so the data path must be settled before the first one.
Files::Path LocalServices::Folder() {
    return Application::PersistentDataPath() / "Services";
}

}  // namespace Platform
