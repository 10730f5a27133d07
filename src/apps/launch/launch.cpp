#include "apps/launch/launch.h"

#include <csignal>
#include <cstdlib>

#include "apps/launch/command_line.h"
#include "cardgame/ui/device_screen.h"
#include "devtools/view/console_panel.h"
#include "framework/runner.h"
#include "platform/core/application.h"
#include "platform/core/files.h"
#include "platform/core/instance_lock.h"
#include "platform/core/log.h"
#include "platform/core/preferences.h"
#include "platform/desktop/failure_box.h"
#include "platform/desktop/folders.h"
#include "platform/desktop/window.h"
#include "platform/services/local/local_ads_network.h"
#include "platform/services/local/local_services.h"
#include "shell/prompts/toast_notification.h"
#include "table/auto_player.h"

namespace Solitaire {
namespace {

using Platform::LocalServices;
using Platform::World;

void SayThatTheMessageIsCopied() {
    if (auto* toast = World::Current().Find<ToastNotification>()) {
        toast->Show("Copied", "The message is on the clipboard. Paste it wherever you like.", 3);
    }
}

LocalServices::Options ServiceOptions(const GameOptions& game) {
    auto options = LocalServices::Options::OfThisBuild();
    options.link = game.link;
    options.onMessageCopied = &SayThatTheMessageIsCopied;
    return options;
}

// Declared in the order of need, and so taken down in the reverse. Gives what made the run fail, if anything did.
std::optional<std::string> Play(const Game& game, const GameOptions& options) {
    Application::SetAssetsPath(options.assetsFolder.empty() ? Desktop::DefaultAssetsFolder() : options.assetsFolder);
    const Sprite icon = Sprite::Load(game.icon);

    if (!options.dataFolder.empty()) Files::CreateFolder(options.dataFolder);
    Application::SetPersistentDataPath(options.dataFolder.empty() ? Desktop::DefaultDataFolder(game.name)
                                                                  : options.dataFolder);
    const Platform::InstanceLock lock(Application::PersistentDataPath());
    Desktop::Window window({game.title, icon, options.size});
    const LocalServices services(ServiceOptions(options));
    Platform::LocalAdsNetwork adsNetwork;
    World world;

    std::optional<PocketTerminal::LogConsole> console;
    std::optional<PocketTerminal::ConsolePanel> consolePanel;
    if (options.wantsConsole || Application::IsDebugBuild()) window.SetOverlay(consolePanel.emplace(console.emplace()));

    // First of all, so that everything else hears of a resize before its own turn in the frame.
    Object& screenWatcher = Object::Create("Screen watcher");
    screenWatcher.KeepAcrossScenes();
    screenWatcher.Add<DeviceScreen>();
    GameCore::Runner::InitRunner();
    GameCore::Runner::OnAppPause.Add(&Preferences::Save);

    if (options.autoplaySeed) {
        Object& player = Object::Create("Auto player");
        player.KeepAcrossScenes();
        player.Add<AutoPlayer>(*options.autoplaySeed);
    }

    game.start(world);
    window.Run(world);
    // A quit, by the window or by SIGTERM, SIGINT or SIGHUP, is the last pause: what a pause keeps is kept.
    world.SetPaused(true);
    Preferences::Save();
    return world.Failure();
}

// A closing terminal sends SIGHUP, and the window takes SIGTERM for a quit: so a hang-up quits as SIGTERM does, and
// before the window or after it ends the program as SIGTERM would.
void TakeHangUpAsTerm(int /*signal*/) {
    std::raise(SIGTERM);
}

}  // namespace

int Launch(const Game& game, int argc, const char* const* argv) {
    // Unless whoever started the game asked for hang-ups to be ignored, as nohup does.
    if (std::signal(SIGHUP, &TakeHangUpAsTerm) == SIG_IGN) std::signal(SIGHUP, SIG_IGN);
    std::optional<GameOptions> options;
    try {
        options = ReadGameOptions(argc, argv, game.name, game.title, game.linkHelp);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
    if (!options) return EXIT_SUCCESS;

    std::optional<std::string> failure;
    try {
        failure = Play(game, *options);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        failure = error.what();
    }
    // Whoever typed the arguments has a terminal, but a player who started the game from a menu has none.
    if (failure) Desktop::ShowFailure(game.title, *failure);
    return failure ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace Solitaire
