// Scaffolding.
#include "freecell/table/freecell_scene.h"

namespace Solitaire::FreeCell {

void BuildStartScene() {
    throw std::logic_error("Scaffolding");
}
void BuildGameScene() {
    throw std::logic_error("Scaffolding");
}
void AddScenes(Platform::World&) {
    throw std::logic_error("Scaffolding");
}

}  // namespace Solitaire::FreeCell
