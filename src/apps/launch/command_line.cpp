/*
 * Turns the command line into GameOptions. The parser writes into the options as it reads, and
 * what is not given keeps the struct's default. The size alone passes through a check of its own,
 * and a bad argument leaves as an exception for the caller to report.
 */
#include "apps/launch/command_line.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <glm/common.hpp>

#include "platform/core/application.h"
#include "platform/core/strings.h"
#include "platform/desktop/window.h"

namespace Solitaire {
namespace {

glm::ivec2 ParseSize(const std::string& text) {
    constexpr int kSmallest = Desktop::Window::kSmallestSide;
    constexpr int kLargest = 8192;

    const auto sides = Strings::Split(text, 'x');
    // Both ends are read before the parts are counted: "800" alone would give 800 for each side,
    // which is why the count is checked below. What is not a number becomes 0 and is left to the
    // range check.
    const glm::ivec2 size{Strings::ParseInt(sides.front()).value_or(0), Strings::ParseInt(sides.back()).value_or(0)};
    // Clamping changes a size that is out of range: 9000x720 becomes 8192x720, differs and is
    // refused.
    if (sides.size() != 2 || size != clamp(size, kSmallest, kLargest)) {
        throw std::invalid_argument(fmt::format("--size: expected WxH, each from {} to {}", kSmallest, kLargest));
    }
    return size;
}

}  // namespace

std::optional<GameOptions> ReadGameOptions(int argc, const char* const* argv, const std::string& program,
                                           const std::string& title, const std::string& linkHelp) {
    GameOptions options;
    const auto setSize = [&](const std::string& text) { options.size = ParseSize(text); };

    CLI::App arguments(title, program);
    arguments.add_option("LINK", options.link, linkHelp);
    arguments.add_option("--data-dir", options.dataFolder, "Where games and settings are kept")->type_name("DIR");
    arguments.add_option("--assets", options.assetsFolder, "Other pictures, sounds and timings")->type_name("DIR");
    arguments.add_option_function<std::string>("--size", setSize, "The window's size")->type_name("WxH");
    arguments.add_flag("--console", options.wantsConsole, "Let the backquote key open the developer console");
    arguments
        .add_option("--autoplay", options.autoplaySeed,
                    "Play by itself, random legal moves from this seed, each logged before it is made")
        ->type_name("SEED")
        ->group("For tests");
    arguments.set_version_flag("--version", std::string(Application::Version()));
    try {
        // Help and version arrive as exceptions too, but of the Success kind; exit prints their
        // text. Real errors are not caught here.
        arguments.parse(argc, argv);
    } catch (const CLI::Success& helpOrVersion) {
        arguments.exit(helpOrVersion);
        return std::nullopt;
    }
    return options;
}

}  // namespace Solitaire
