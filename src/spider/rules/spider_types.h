// Spider's type module, which the program loads before it reads any file.
#pragma once

#include "framework/type_collector.h"

namespace Solitaire::Spider {

// The Spider classes that files name: its commands and its records.
const GameCore::TypeModule& SpiderTypes();

}  // namespace Solitaire::Spider
