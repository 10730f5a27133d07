/*
 * Carries out the table's console commands: the console shows and edits a command's members
 * through ListFields, and Execute then acts on them. A link and a seed go out as signals for
 * others to handle, the level and experience are written straight into the saved user record, and
 * a win goes through DeclareWin. DebugCommandTypes gathers the commands into the list that the
 * console shows.
 */
#include "spider/table/debug_commands.h"

#include <fmt/format.h>

#include "cardgame/signals.h"
#include "cardgame/ui/kit.h"
#include "devtools/log_console.h"
#include "platform/core/log.h"
#include "shell/config/config_records.h"
#include "spider/rules/spider_user_data.h"
#include "spider/rules/spider_utils.h"
#include "table/declared_win.h"

namespace Solitaire::Spider::DebugCommands {
namespace {

using PocketTerminal::CommandType;
using PocketTerminal::FieldList;
using PocketTerminal::LogConsole;

}  // namespace

void FakeDynamicLinkCommand::ListFields(FieldList& fields) {
    fields.Add("seed", seed, {10'000'000, 30'000'000});
}

void FakeDynamicLinkCommand::Execute() {
    // The prefix is joined with no separator, so it has to bring its own: seed 20000001 gives the
    // prefix followed by "shareGame?seed=20000001".
    const std::string link = fmt::format("{0}shareGame?seed={1}", Record<AppInfos>().dynamicLinkPrefix, seed);
    SignalHub::Fire(TestDynamicLinkSignal{.dynamicLink = link});
}

void PlaySeedDebugCommand::ListFields(FieldList& fields) {
    fields.Add("seed", seed);
}

void PlaySeedDebugCommand::Execute() {
    // The seed is listed without bounds, so whatever was typed is checked here, before any signal
    // goes out.
    if (!SpiderUtils::IsValidSeed(seed)) {
        Log::Error("Seed {0} is invalid!", seed);
        return;
    }
    SignalHub::Fire(NewGameRequestSignal{.seed = seed, .isWin = false});
    // The constructor turned off closing after a run, so a successful deal has to hide the console
    // itself.
    LogConsole::Hide();
}

void SetLevelAndXPCommand::ListFields(FieldList& fields) {
    fields.Add("level", level);
    fields.Add("xp", xp);
    fields.Add("isWin", isWin);
}

void SetLevelAndXPCommand::Execute() {
    // Levels count from 1, and the experience within one from 0: anything else would be saved for good.
    if (level < 1) {
        Log::Error("Level {0} is invalid!", level);
        return;
    }
    if (xp < 0) {
        Log::Error("Experience {0} is invalid!", xp);
        return;
    }
    // Both checks come before the first write, so a bad experience can't leave a new level behind
    // on its own.
    auto& user = Record<SpiderUserData>();
    user.level = level;
    user.xp = xp;
    user.Save(true);
    // The win comes after the save, so that it starts from the new level and experience.
    if (isWin) DeclareWin();
}

void WinCommand::Execute() {
    DeclareWin();
}

const GameCore::TypeModule& DebugCommandTypes() {
    // Built once, on the first call, so the returned reference stays good for later callers.
    static const GameCore::TypeModule kTypes{
        CommandType<FakeDynamicLinkCommand>(
            "Solitaire.Spider.DebugCommands.FakeDynamicLinkCommand",
            {.name = "Spider/Fake Dynamic Link",
             .description = "Handles a shared-deal link to the seed as if it had come in"}),
        CommandType<PlaySeedDebugCommand>(
            "Solitaire.Spider.DebugCommands.PlaySeedDebugCommand",
            {.name = "Spider/Play With Seed", .description = "Deals the seed as a custom game"}),
        CommandType<SetLevelAndXPCommand>(
            "Solitaire.Spider.DebugCommands.SetLevelAndXPCommand",
            {.name = "Spider/Set level and xp",
             .description = "Sets the player's level and experience, and may win the game"}),
        CommandType<WinCommand>("Solitaire.Spider.DebugCommands.WinCommand",
                                {.name = "Spider/Win", .description = "Wins the game on the table at once"}),
    };
    return kTypes;
}

}  // namespace Solitaire::Spider::DebugCommands
