// The two kinds of whole-program run that `RunProgram` plays, for a game named "spider" or "freecell".
#pragma once

#include <filesystem>
#include <string>

namespace Bench {

// In a harness: the slowest frames of a first session that ends in a win, with a saved game left in `saveTo`.
void PlayTable(const std::string& game, const std::filesystem::path& saveTo);

// The program's own start-up and loop over the data folder, to the restored table, then the table left still.
void StartProgram(const std::string& game, const std::filesystem::path& dataFolder);

}  // namespace Bench
