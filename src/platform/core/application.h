// Facts about the running program. main() or a test sets them before anything else runs.
#pragma once

#include <filesystem>
#include <string_view>

namespace Application {

std::string_view Version();

enum class PlatformId { Desktop, Android, IOS };

// The desktop, unless a port says otherwise.
PlatformId RunningOn();
void SetRunningOn(PlatformId platform);

// Switches the developers' diagnostics on. It starts out as the build type says.
bool IsDebugBuild();
void SetDebugBuild(bool isDebugBuild);

// The folder of everything that is kept between runs. Throws until it has been set, so that nothing can write to a
// player's files by accident.
const std::filesystem::path& PersistentDataPath();
void SetPersistentDataPath(std::filesystem::path folder);

// The folder of pictures, sounds and tuning values. Throws until it has been set.
const std::filesystem::path& AssetsPath();
void SetAssetsPath(std::filesystem::path folder);

// The frame loop never runs faster than this.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

}  // namespace Application
