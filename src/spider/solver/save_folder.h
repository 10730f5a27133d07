// Where the console's solvers write their results. The developer types the folder; a relative one lies in the game's
// data folder, as a config file's lies beside it. A folder that cannot take a file is found out before any search
// begins, rather than after the first one has run its course.
#pragma once

#include <string>

#include "platform/core/files.h"

namespace Solitaire::Spider::Solver {

Files::Path SaveFolderOf(const std::string& typed);

// Makes the folder if need be. Empty when a file can be written there; otherwise what stands in the way.
std::string WhyItCannotBeWritten(const Files::Path& folder);

}  // namespace Solitaire::Spider::Solver
