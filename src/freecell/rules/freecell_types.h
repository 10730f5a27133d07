#pragma once

#include "framework/type_collector.h"

namespace Solitaire::FreeCell {

// The FreeCell classes that files name.
const GameCore::TypeModule& FreeCellTypes();

}  // namespace Solitaire::FreeCell
