// What the game asks of the app that hosts it, over the Java bridge. What Java throws reaches the caller.
// Main thread only.
#pragma once

#include <string>

namespace PocketTerminal::NativeHelper {

// The release's running number, in decimal.
std::string GetAppVersionCode();

}  // namespace PocketTerminal::NativeHelper
