// FreeCell: every card in sight from the first, four free cells to work with.

#include "apps/launch/launch.h"
#include "framework/type_collector.h"
#include "freecell/rules/freecell_types.h"
#include "freecell/table/freecell_scene.h"

int main(int argc, char** argv) {
    const auto start = [](Platform::World& world) {
        GameCore::TypeCollector::Load(Solitaire::FreeCell::FreeCellTypes());
        Solitaire::FreeCell::AddScenes(world);
    };
    // A shared deal's link reaches it as it does Spider, but nothing here deals it: the game starts as it would
    // without.
    return Solitaire::Launch({"freecell", "FreeCell Solitaire", "brand/freecell_icon", start,
                              "The link of a deal that somebody has shared, with which the game starts as usual"},
                             argc, argv);
}
