// The whole programs, each run in a process of its own so that it starts with fresh statics, as a player's does. The
// benchmark program starts itself with `kProgramFlag` to play one; the run writes what it measured to its standard
// output, a "name value" pair to a line, and the benchmarks read it back. They paint on SDL's dummy driver, or in a
// real window on the X display that SOLITAIRE_BENCH_DISPLAY names.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include <glm/vec2.hpp>

namespace Bench {

inline constexpr const char* kProgramFlag = "--program";

// `table GAME FOLDER`: plays the game in a harness at `WindowSize()` and notes the slowest frame of each moment, in
// milliseconds; halfway through its win it leaves a copy of its data folder, with the game saved, in FOLDER.
// `start GAME FOLDER`: the game's own start-up and loop over that folder, until the restored table has landed, and
// then the table left still for a while.
// Returns the exit code.
int RunProgram(int argc, char** argv);

using Figures = std::map<std::string, double>;

// 1280x720, or the size that SOLITAIRE_BENCH_SIZE gives as WIDTHxHEIGHT.
glm::ivec2 WindowSize();

// Runs this program with `kProgramFlag` and the arguments, and reads its figures. Throws when it fails.
Figures RunThisProgram(const std::string& arguments);

// The most that this process has held in memory at once, in megabytes.
double PeakResidentMegabytes();

}  // namespace Bench
