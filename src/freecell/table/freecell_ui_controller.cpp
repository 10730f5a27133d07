// Scaffolding.
#include "freecell/table/freecell_ui_controller.h"

namespace Solitaire::FreeCell {

FreeCellUIController& FreeCellUIController::Build(Object&) {
    throw std::logic_error("Scaffolding");
}
void FreeCellUIController::UpdateShowTimerVisibility() {
    throw std::logic_error("Scaffolding");
}
void FreeCellUIController::OnCreate() {
    throw std::logic_error("Scaffolding");
}

}  // namespace Solitaire::FreeCell
