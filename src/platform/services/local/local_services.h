// Installs a stand-in for each outside service but the ads network, for as long as it lives. main() or a test makes it
// once the data folder is set, and best before the world, so that nothing in the world outlives it.
//
// Out of the box nothing leaves the machine: even the game server is a stand-in, at "local://deals". What the
// stand-ins keep lies in the folder "Services" of the data folder.
#pragma once

#include "platform/services/local/local_app_services.h"
#include "platform/services/local/local_deep_links.h"
#include "platform/services/local/local_game_server.h"
#include "platform/services/local/local_java_bridge.h"
#include "platform/services/local/local_remote_values.h"
#include "platform/services/local/local_reporting.h"
#include "platform/services/push_messaging.h"

namespace Platform {

class LocalServices {
public:
    struct Options {
        // With the build's SOLITAIRE_REMOTE_CONFIG_URL and SOLITAIRE_VERSION_CODE.
        static Options OfThisBuild();

        std::string link;  // the one that the program was started with
        std::string remoteConfigUrl;
        int versionCode = 0;
        Callback<> onMessageCopied;  // tells the player that what they shared is on the clipboard
    };

    explicit LocalServices(const Options& options);

    static Files::Path Folder();

private:
    // The journals come first, and so are still there while the others wait for their threads.
    LocalCrashLog _crashLog;
    LocalAnalytics _analytics;
    LocalSocial _social;
    LocalAppServices _appServices;
    LocalRemoteValues _remoteValues;
    LocalDeepLinks _deepLinks;
    LocalJavaBridge _javaBridge;
    PushMessaging _pushMessaging;
    LocalGameServer _gameServer;
};

}  // namespace Platform
