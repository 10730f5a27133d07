// The developer console's commands that drive the Spider table for testing: a faked shared-deal link, a given seed,
// the level and experience, and the current game declared won.
#pragma once

#include "framework/type_collector.h"

namespace Solitaire::Spider::DebugCommands {

// The console's list entries of the table's commands.
const GameCore::TypeModule& DebugCommandTypes();

}  // namespace Solitaire::Spider::DebugCommands
