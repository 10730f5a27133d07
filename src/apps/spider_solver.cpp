#include <chrono>
#include <cstdlib>
#include <thread>

#include <CLI/CLI.hpp>

#include "framework/runner.h"
#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/scene/world.h"
#include "spider/solver/headless_solver.h"
#include "spider/solver/progress_line.h"

using namespace std::chrono_literals;
using namespace Solitaire::Spider::Solver;

int main(int argc, char** argv) {
    std::string folder = ".";
    CLI::App arguments("Searches for solutions to a range of Spider deals.", "spider-solver");
    arguments.add_option("DIR", folder, "The folder that holds config.json; the current one unless told");
    arguments.set_version_flag("--version", std::string(Application::Version()));
    try {
        arguments.parse(argc, argv);
    } catch (const CLI::Success& helpOrVersion) {
        return arguments.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }

    Platform::World world;
    GameCore::Runner::InitRunner();
    const HeadlessSolver& solver = Platform::Object::Create("HeadlessSolver").Add<HeadlessSolver>(folder);

    ProgressLine line;
    while (solver.CurrentStatus() == HeadlessSolver::Status::Running) {
        std::this_thread::sleep_for(10ms);
        world.RunFrame();
        line.Show(solver.CurrentProgress());
    }
    return solver.CurrentStatus() == HeadlessSolver::Status::Succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}
