// Where a desktop keeps things.
#pragma once

#include <filesystem>
#include <string>

namespace Desktop {

// What comes with the program, found from where the program is, so that an install may go anywhere: share/solitaire
// beside its bin, unless the build chose other folders. The build tree has the same shape.
std::filesystem::path SharedFolder();

inline std::filesystem::path DefaultAssetsFolder() {
    return SharedFolder() / "assets";
}

// The user's standard place for a game's files. It is made if need be.
std::filesystem::path DefaultDataFolder(const std::string& game);

}  // namespace Desktop
