// The shell's classes that a file or a configuration text may name.
#pragma once

#include "framework/type_collector.h"

namespace Solitaire {

const GameCore::TypeModule& ShellTypes();

}  // namespace Solitaire
