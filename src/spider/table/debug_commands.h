// The developer console's commands that drive the Spider table for testing: a faked shared-deal link, a given seed,
// the level and experience, and the current game declared won. Their fields are what the developer edits before a
// run; the console keeps them between runs.
#pragma once

#include "devtools/command.h"
#include "framework/type_collector.h"

namespace Solitaire::Spider::DebugCommands {

// A shared-deal link for the seed, handled as if it had been received.
struct FakeDynamicLinkCommand : PocketTerminal::Command {
    void ListFields(PocketTerminal::FieldList& fields) override;
    void Execute() override;

    int seed = 0;
};

// Deals the seed as a custom game and closes the console; an invalid seed is refused, with the console left open.
struct PlaySeedDebugCommand : PocketTerminal::Command {
    PlaySeedDebugCommand() { info.shouldCloseAfterExecuted = false; }
    void ListFields(PocketTerminal::FieldList& fields) override;
    void Execute() override;

    int seed = 20'000'000;
};

// Sets and saves the player's level and experience, and with `isWin` wins the game on the table at once, so that the
// win dialog climbs from there. A level below 1 or a negative experience is refused and changes nothing.
struct SetLevelAndXPCommand : PocketTerminal::Command {
    SetLevelAndXPCommand() { info.shouldCloseAfterExecuted = false; }
    void ListFields(PocketTerminal::FieldList& fields) override;
    void Execute() override;

    int level = 0;
    int xp = 0;
    bool isWin = false;
};

// Wins the game on the table at once.
struct WinCommand : PocketTerminal::Command {
    WinCommand() { info.shouldCloseAfterExecuted = false; }
    void Execute() override;
};

// The console's list entries of the table's commands.
const GameCore::TypeModule& DebugCommandTypes();

}  // namespace Solitaire::Spider::DebugCommands
