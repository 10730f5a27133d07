// Spider: one, two or four suits.

#include "apps/launch/launch.h"
#include "framework/type_collector.h"
#include "spider/rules/spider_types.h"
#include "spider/solver/solver_commands.h"
#include "spider/table/debug_commands.h"
#include "spider/table/spider_scene.h"

int main(int argc, char** argv) {
    const auto start = [](Platform::World& world) {
        GameCore::TypeCollector::Load(Solitaire::Spider::SpiderTypes());
        GameCore::TypeCollector::Load(Solitaire::Spider::Solver::SolverCommandTypes());
        GameCore::TypeCollector::Load(Solitaire::Spider::DebugCommands::DebugCommandTypes());
        Solitaire::Spider::AddScenes(world);
    };
    return Solitaire::Launch(
        {"spider", "Spider Solitaire", "brand/spider_icon", start, "The link of a deal that somebody has shared"}, argc,
        argv);
}
