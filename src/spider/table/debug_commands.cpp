// Scaffolding.
#include "spider/table/debug_commands.h"

namespace Solitaire::Spider::DebugCommands {

const GameCore::TypeModule& DebugCommandTypes() {
    static const GameCore::TypeModule kTypes{};
    return kTypes;
}

}  // namespace Solitaire::Spider::DebugCommands
