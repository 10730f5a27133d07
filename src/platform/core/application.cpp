#include "platform/core/application.h"

#include <stdexcept>

namespace Application {
namespace {

#ifdef NDEBUG
bool debugBuild = false;
#else
bool debugBuild = true;
#endif

std::filesystem::path persistentDataPath;

}  // namespace

std::string_view Version() {
    return SOLITAIRE_VERSION;
}

bool IsDebugBuild() {
    return debugBuild;
}

void SetDebugBuild(bool isDebugBuild) {
    debugBuild = isDebugBuild;
}

const std::filesystem::path& PersistentDataPath() {
    if (persistentDataPath.empty()) throw std::logic_error("The data folder has not been set");
    return persistentDataPath;
}

void SetPersistentDataPath(std::filesystem::path folder) {
    persistentDataPath = std::move(folder);
}

}  // namespace Application
