// The arguments that the programs take.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

namespace Solitaire {

struct GameOptions {
    std::filesystem::path dataFolder;  // empty for the standard one, as is the next
    std::filesystem::path assetsFolder;
    glm::ivec2 size{1280, 720};
    bool wantsConsole = false;
    std::optional<unsigned> autoplaySeed;  // the table plays by itself, for tests
    std::string link;
};

// Nothing when --help or --version has been answered. Throws for a bad argument.
std::optional<GameOptions> ReadGameOptions(int argc, const char* const* argv, const std::string& program,
                                           const std::string& title, const std::string& linkHelp);

}  // namespace Solitaire
