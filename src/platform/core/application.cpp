/*
 * Holds process-wide settings in plain variables without locks, each behind a getter and a setter.
 * An empty folder path counts as unset, which makes its getter throw.
 */
#include "platform/core/application.h"

#include <stdexcept>

namespace Application {
namespace {

#ifdef NDEBUG
bool debugBuild = false;
#else
bool debugBuild = true;
#endif

PlatformId runningOn = PlatformId::Desktop;
std::filesystem::path persistentDataPath;
std::filesystem::path assetsPath;
int targetFrameRate = 30;

}  // namespace

std::string_view Version() {
    return SOLITAIRE_VERSION;
}

PlatformId RunningOn() {
    return runningOn;
}

void SetRunningOn(PlatformId platform) {
    runningOn = platform;
}

bool IsDebugBuild() {
    return debugBuild;
}

void SetDebugBuild(bool isDebugBuild) {
    debugBuild = isDebugBuild;
}

const std::filesystem::path& PersistentDataPath() {
    if (persistentDataPath.empty()) throw std::logic_error("The data folder has not been set");
    // This refers to the variable itself, so a caller that keeps the reference sees the folder
    // change with a later set.
    return persistentDataPath;
}

void SetPersistentDataPath(std::filesystem::path folder) {
    persistentDataPath = std::move(folder);
}

const std::filesystem::path& AssetsPath() {
    if (assetsPath.empty()) throw std::logic_error("The assets folder has not been set");
    return assetsPath;
}

void SetAssetsPath(std::filesystem::path folder) {
    assetsPath = std::move(folder);
}

int TargetFrameRate() {
    return targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    // The check precedes the assignment, so a refused rate leaves the old one in place. Starting
    // from 30, the rate can never become zero, and dividing by it is possible.
    if (framesPerSecond < 1) throw std::invalid_argument("A frame rate is at least 1");
    targetFrameRate = framesPerSecond;
}

}  // namespace Application
