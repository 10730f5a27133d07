// FreeCell's type module, which the program loads before it reads any file.
#pragma once

#include "framework/type_collector.h"

namespace Solitaire::FreeCell {

// The FreeCell classes that files name.
const GameCore::TypeModule& FreeCellTypes();

}  // namespace Solitaire::FreeCell
